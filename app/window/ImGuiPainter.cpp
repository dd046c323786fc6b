#include "app/window/ImGuiPainter.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <string_view>

#include "app/view/TextFit.h"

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

// The lines' height and the widest word of a text at a size, wrapped to a width.
TextExtent Measure(ImFont& font, const std::string& text, float size, float wrap) {
    const char* begin = text.c_str();
    TextExtent extent{font.CalcTextSizeA(size, FLT_MAX, wrap, begin, begin + text.size()).y, 0.0f};
    for (std::string_view word : Words(text))
        extent.widestWord = std::max(extent.widestWord,
                                     font.CalcTextSizeA(size, FLT_MAX, 0.0f, word.data(), word.data() + word.size()).x);
    return extent;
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
        const float pixelSize = FitTextSize(label.pixelSize, label.box, [&](float size, float width) {
            return Measure(font, label.text, size, width);
        });
        const ImVec2 size = font.CalcTextSizeA(pixelSize, FLT_MAX, wrap, begin, end);
        out.AddText(&font, pixelSize, AnchoredPosition(label.box, size, label.alignment), Colour(label.colour), begin,
                    end, wrap);
    }
};

}  // namespace

void PaintWithImGui(const DrawList& list, ImDrawList& out, ImFont& font) {
    out.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    const Painter painter{out, font};
    for (const DrawCommand& command : list.commands) std::visit(painter, command);
}

}  // namespace app
