#pragma once
// Puts the localised format of `id`, filled with `format` ({0}, {1}, ...), into the text
// element on the same object at start.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class LocaliseFormat : public engine::Behaviour {
    VORN_CLASS(LocaliseFormat, engine::Behaviour)

public:
    std::string id;
    std::vector<std::string> format;

protected:
    void Start() override;
};
