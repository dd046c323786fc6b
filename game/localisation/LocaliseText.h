#pragma once
// Puts the localised text of `id` into the text element on the same object at start. An
// advert button's label (`hasOverride`) is blank instead once the advert service reports
// adverts removed, and Refresh blanks it when that happens later.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class LocaliseText : public engine::Behaviour {
    VORN_CLASS(LocaliseText, engine::Behaviour)

public:
    std::string id;
    bool hasOverride = false;

    void Refresh();

protected:
    void Start() override;

private:
    bool IsHiddenAdvertLabel() const;
    engine::Text* Label() const;
};
