/*
 * Builds the elementary nodes, each under the Content of the parent it is given rather than under
 * the parent's own object. Image and the texts start from a Box and add their component to it, and
 * an Icon is an Image with another fit. The text functions differ in style alone and meet in
 * StyledText.
 */
#include "game/art/kit/basics.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

using namespace engine;

namespace ui {
namespace {

constexpr float kLineWidth = 980;

Node StyledText(Node parent, std::string_view text, const TextStyle& style) {
  // The box is 1.3 times as high as the font size: 50 gives 65.
  const Node node = Box(parent, kLineWidth, style.size * 1.3f).Named("Text");
  Label& label = node.Add<Label>(text, style);
  // In a row the box takes the width of its text. Left at 980, a short caption would push its
  // neighbours far away.
  if (parent.Content().Get<RowLayout>()) label.FitToText(/*width=*/true);
  return node;
}

}  // namespace

Node Box(Node parent, float width, float height) { return AddRect(parent.Content(), "Box", {0, 0}, {width, height}); }

Node Layer(Node parent, Insets insets) { return AddStretched(parent.Content(), "Layer", insets); }

Node Icon(Node parent, std::string_view sprite, float size) {
  const Node node = Image(parent, sprite, size, size);
  // The qualifier is needed: inside this namespace, plain Image names the function below.
  node.Get<engine::Image>().fit = ImageFit::Contain;
  return node;
}

Node Image(Node parent, std::string_view sprite, float width, float height) {
  const Node node = Box(parent, width, height).Named("Image");
  node.Add<engine::Image>(sprite);
  return node;
}

Node Text(Node parent, std::string_view text, float size, Color outline) {
  return StyledText(parent, text, {.size = size, .outline = outline});
}

Node Text(Node parent, std::string_view text, float size, const theme::Tone& surface) {
  return Text(parent, text, size, surface.outline);
}

Node CreamText(Node parent, std::string_view text, float size) {
  return StyledText(parent, text, {.size = size, .color = theme::kTextOnCream});
}

}  // namespace ui
