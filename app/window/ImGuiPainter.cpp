#include "app/window/ImGuiPainter.h"

#include <cfloat>

namespace app {

namespace {

ImVec2 Point(engine::Vector2 p) { return {p.x, p.y}; }

ImU32 Colour(engine::Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Where a block of `size` goes inside `box` for an anchor.
ImVec2 AnchoredPosition(const engine::Rect& box, ImVec2 size, engine::TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float column = static_cast<float>(index % 3) * 0.5f;  // left, centre, right
    const float row = static_cast<float>(index / 3) * 0.5f;     // upper, middle, lower
    return {box.x + (box.width - size.x) * column, box.y + (box.height - size.y) * row};
}

struct Painter {
    ImDrawList& out;
    ImFont& font;

    void operator()(const FilledQuad& quad) const {
        const auto& c = quad.corners;
        out.AddQuadFilled(Point(c[0]), Point(c[1]), Point(c[2]), Point(c[3]), Colour(quad.colour));
    }
    void operator()(const QuadOutline& quad) const {
        const auto& c = quad.corners;
        out.AddQuad(Point(c[0]), Point(c[1]), Point(c[2]), Point(c[3]), Colour(quad.colour), quad.thickness);
    }
    void operator()(const FilledTriangle& triangle) const {
        const auto& c = triangle.corners;
        out.AddTriangleFilled(Point(c[0]), Point(c[1]), Point(c[2]), Colour(triangle.colour));
    }
    void operator()(const TextLabel& label) const {
        const char* begin = label.text.c_str();
        const char* end = begin + label.text.size();
        const float wrap = label.box.width > 0.0f ? label.box.width : 0.0f;
        const ImVec2 size = font.CalcTextSizeA(label.pixelSize, FLT_MAX, wrap, begin, end);
        out.AddText(&font, label.pixelSize, AnchoredPosition(label.box, size, label.alignment), Colour(label.colour),
                    begin, end, wrap);
    }
};

}  // namespace

void PaintWithImGui(const DrawList& list, ImDrawList& out, ImFont& font) {
    out.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    const Painter painter{out, font};
    for (const DrawCommand& command : list.commands) std::visit(painter, command);
}

}  // namespace app
