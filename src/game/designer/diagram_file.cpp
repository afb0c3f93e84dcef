/*
 * Turns the XML text of a diagram into plain records with pugixml. LoadDiagram parses the text,
 * walks down to the root element and has ReadObject and ReadCell copy the attributes, through one
 * Read overload for each field type. An unreadable attribute throws DiagramFault, which drops the
 * whole file; nothing here catches it, ParseMap::ParseMapText does.
 */
#include "game/designer/diagram_file.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "framework/prelude.h"
#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"

using namespace engine;

namespace {

struct DiagramFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Text cannot fail to read: an attribute that is present but empty overwrites the field with an
// empty string.
void Read(const pugi::xml_node& node, const char* name, std::string& field) {
  if (const pugi::xml_attribute attribute = node.attribute(name)) field = attribute.value();
}

void Read(const pugi::xml_node& node, const char* name, int& field) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return;
  const auto value = Utils::ParseInt(attribute.value());
  if (!value) throw DiagramFault(fmt::format("{}=\"{}\" is not a whole number", name, attribute.value()));
  field = *value;
}

void Read(const pugi::xml_node& node, const char* name, float& field) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return;
  const auto value = Utils::ParseFloat(attribute.value());
  if (!value) throw DiagramFault(fmt::format("{}=\"{}\" is not a finite number", name, attribute.value()));
  field = *value;
}

// Only the enum table is asked here; unlike ParseMap::TryGetCarType there is no second try with
// the text as a number.
void Read(const pugi::xml_node& node, const char* name, CarType& field) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return;
  const auto value = GFramework::EnumTable::Of<CarType>().Find(attribute.value());
  if (!value) throw DiagramFault(fmt::format("{}=\"{}\" is no type of car", name, attribute.value()));
  field = CarType(*value);
}

MxCell ReadCell(const pugi::xml_node& node) {
  MxCell cell;
  Read(node, "id", cell.Id);
  Read(node, "value", cell.Value);
  Read(node, "style", cell.Style);
  Read(node, "source", cell.Source);
  Read(node, "target", cell.Target);
  Read(node, "parent", cell.Parent);
  Read(node, "edge", cell.Edge);
  Read(node, "vertex", cell.Vertex);
  // Geometry stays empty without this element, and the map reader refuses such a piece. An element
  // without attributes still counts, as a box of zeros.
  if (const pugi::xml_node box = node.child("mxGeometry")) {
    Geometry& geometry = cell.Geometry.emplace();
    Read(box, "x", geometry.X);
    Read(box, "y", geometry.Y);
    Read(box, "width", geometry.Width);
    Read(box, "height", geometry.Height);
  }
  return cell;
}

Mxobject ReadObject(const pugi::xml_node& node) {
  Mxobject object;
  Read(node, "id", object.Id);
  Read(node, "label", object.Label);
  Read(node, "car", object.Car);
  Read(node, "color", object.Color);
  Read(node, "Garage", object.Garage);
  Read(node, "Conveyor", object.Conveyor);
  Read(node, "ConveyorDirection", object.ConveyorDirection);
  Read(node, "Spawn", object.Spawn);
  if (const pugi::xml_node cell = node.child("mxCell")) object.Cell = ReadCell(cell);
  return object;
}

}  // namespace

// The conditional makes a temporary string, which outlives the call; the result is a number, so no
// view of it is kept.
std::optional<float> Mxobject::Rotation() const { return ParseMap::Rotation(Cell ? Cell->Style : ""); }

engine::Vec3 Mxobject::MapPosition() const {
  const ::Geometry box = Cell && Cell->Geometry ? *Cell->Geometry : ::Geometry{};
  // A box at x 80, y 160 of 80 by 40 has its centre at 120, 180 and lands on x 1.5, z -2.25.
  // Without a geometry the result is the origin.
  return {(box.X + box.Width / 2) / 80, 0, -(box.Y + box.Height / 2) / 80};
}

// Needs GraphModel to be set, as LoadDiagram does for each file it returns; a default-built
// DiagramFile has none.
const std::vector<Mxobject>& DiagramFile::GetMxobjects() const { return Diagram.GraphModel->Root.Objs; }

namespace XMLReader {

DiagramFile LoadDiagram(std::string_view text) {
  pugi::xml_document document;
  // Doctypes are read only to refuse them: nothing of the file may bring in other text.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
  if (!parsed) throw DiagramFault(fmt::format("malformed XML: {}", parsed.description()));
  // pugixml's default flags drop doctypes, so without parse_doctype above this loop would find
  // none to refuse.
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() == pugi::node_doctype) throw DiagramFault("a doctype is not allowed");
  }
  // In pugixml a child of an empty node is again an empty node, so one test at the end covers each
  // link of the chain.
  const pugi::xml_node root = document.child("mxfile").child("diagram").child("mxGraphModel").child("root");
  if (!root) throw DiagramFault("no mxfile > diagram > mxGraphModel > root (a compressed diagram?)");
  DiagramFile file;
  ::Root& records = file.Diagram.GraphModel.emplace().Root;
  for (const pugi::xml_node& object : root.children("object")) records.Objs.push_back(ReadObject(object));
  // The editor saves a piece as UserObject when its data was edited as a whole; this reader takes only <object>.
  for (const pugi::xml_node& piece : root.children("UserObject")) {
    Log("---> diagram piece <UserObject id=\"{}\" label=\"{}\"> is not read: save the map's pieces as <object>",
        piece.attribute("id").value(), piece.attribute("label").value());
  }
  // Takes only cells directly under the root; a cell inside an object is already in that object's
  // Cell.
  for (const pugi::xml_node& cell : root.children("mxCell")) records.Cells.push_back(ReadCell(cell));
  return file;
}

}  // namespace XMLReader
