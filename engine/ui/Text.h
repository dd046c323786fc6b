/*
 * Adds a string, a font size and one of nine anchors to Graphic as plain public fields; assigning
 * them runs no code here.
 */
#pragma once
// A text label.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic {
    VORN_CLASS(Text, Graphic)

public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
