// The records of a diagram's XML, as XMLReader reads them: mxfile > diagram > mxGraphModel > root, whose objects
// are the map's pieces. Attributes that are absent keep these defaults; one that does not read fails the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "game/constants/enums.h"

struct Geometry {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

struct MxCell {
  std::string Id, Value, Style, Source, Target, Parent;
  int Edge = 0, Vertex = 0;
  std::optional<::Geometry> Geometry;
};

struct Mxobject {
  static constexpr const char* ROTATION_KEY = "rotation=";
  static constexpr int ROTATION_LENGTH = 9;

  std::string Id, Label;
  std::optional<MxCell> Cell;
  CarType Car = CarType::Undefine;
  int Color = 0;
  std::string Garage, Conveyor;
  int ConveyorDirection = 0;
  std::string Spawn;

  // Degrees, from the cell's style; 0 without a rotation or with one that does not read. Nothing when it is not
  // finite.
  std::optional<float> Rotation() const;
  // The shape's centre in map units: 80 diagram pixels to one, the diagram's downward y the map's -z.
  engine::Vec3 MapPosition() const;
};

struct Root {
  std::vector<Mxobject> Objs;
  std::vector<MxCell> Cells;
};

struct GraphModel {
  ::Root Root;
};

struct Diagram {
  std::optional<::GraphModel> GraphModel;
};

struct DiagramFile {
  ::Diagram Diagram;

  const std::vector<Mxobject>& GetMxobjects() const;
};

namespace XMLReader {

// Throws std::runtime_error for text that is no diagram: malformed, a doctype, a compressed page, a missing element
// of the chain or an attribute that does not read. Of several pages the first is read.
DiagramFile LoadDiagram(std::string_view text);

}  // namespace XMLReader

namespace ParseMap {
std::optional<float> Rotation(std::string_view style);
}  // namespace ParseMap
