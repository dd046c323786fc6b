#pragma once
// Puts the localised text of `id` into the text element on the same object at start. An
// advert button's label (`hasOverride`) is blank instead once adverts have been removed, and
// Refresh blanks it when that happens later.

#include <functional>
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

    // Whether the player has removed adverts; false until the advert service is set as source.
    static void SetAdvertsRemovedSource(std::function<bool()> source);

protected:
    void Start() override;

private:
    bool IsHiddenAdvertLabel() const;
    engine::Text* Label() const;
};
