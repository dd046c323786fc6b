#pragma once
// The root of a piece of UI. Screen-space canvases cover the screen and are scaled from a
// reference resolution; a world canvas is a rectangle placed in the scene by its Transform.
// Raycasts rank overlay canvases above camera canvases above world canvases, then by
// sortingOrder, then later-found on top. A nested canvas draws with its root.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class Canvas final : public Behaviour {
    VORN_CLASS(Canvas, Behaviour)

public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Screen-space camera and world canvases: the camera that views them (the main camera when
    // none is set).
    Camera* worldCamera = nullptr;
    float planeDistance = 100.0f;

    // Scaling of screen-space canvases.
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float constantScaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.5f;

    bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // Screen pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    // The canvas's own size in canvas units: the screen over the scale factor for a screen
    // canvas (only its root), the rect transform's size otherwise.
    Vector2 CanvasSize() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    RectTransform* GetRectTransform() const;
    // The camera raycasts go through: worldCamera, else the main camera.
    Camera* EventCamera() const;
};

}  // namespace engine
