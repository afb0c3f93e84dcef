/*
 * Turns rectangles in an object's own space into clipped quads, and tests touches by the way back
 * from pixels.
 */
#include "engine/ui/widget.h"

#include "engine/ui/screen_math.h"

namespace engine {

Quad DrawContext::MakeQuad(const Rect& local, Color color) const {
  return {.corners = {ToScreen({local.min.x, local.max.y}), ToScreen(local.max), ToScreen({local.max.x, local.min.y}),
                      ToScreen(local.min)},
          .color = color * tint,
          .clip = clip,
          .detail = pixelsPerUnit};
}

bool DrawContext::Covers(Vec2 screenPoint) const {
  if (!clip.Contains(screenPoint)) return false;
  const auto local = FromScreen(localToScreen, screenPoint);
  return local && rect.Contains(*local);
}

// Masks within masks can only narrow the clip. A turned mask clips to the upright box around it.
void RectMask::Shape(DrawContext& context) const {
  context.clip = Intersection(context.clip, ScreenBounds(context.localToScreen, context.rect));
}

}  // namespace engine
