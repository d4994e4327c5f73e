/*
 * Turns a design file's text into a Design, or a refusal with its reason, and turns a Design back
 * into that text. ReadDesign wraps readDesign so that no exception leaves it, and readDesign
 * refuses cheaply first: size, then nesting, then the JSON parse, then format and version. Only
 * then are the tools read, each through a design::Reader that adds its changes to one shared
 * corrections list, so the list keeps the reading order. Links and season settings come last
 * because they are checked against, or take defaults from, the tools already read.
 */
#include "app/designfile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/linksdesign.h"
#include "app/seasondesign.h"
#include "shell/modules.h"

namespace vireloft::app {
namespace {

using design::Json;
using design::OrderedJson;

const std::string NotADesign = "This file is not a Vireloft design: ";
// The name under which corrections of the links are listed.
const std::string LinksToolName = "Design Summary";
// The name under which corrections of the heating season's settings are listed.
const std::string SeasonToolName = "Heating Season";

// A refused reading has an empty design and no corrections; only its error is set.
DesignReading refused(std::string reason) {
  DesignReading reading;
  reading.error = std::move(reason);
  return reading;
}

// Whether a JSON text nests objects and lists deeper than `limit`, found without parsing it, so
// that the parser never meets a deeper text: brackets inside strings do not count. A text the
// parser would refuse may count deeper than the parser would go, never shallower: up to its first
// error the parser sees the same strings and brackets.
bool nestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash in a string skips the next character, so an escaped quote such as \" does not
      // end the string.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Counting stops at the first bracket past the limit; with limit 32, the 33rd open bracket
      // returns true.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::string syntaxPlace(std::string_view text, std::size_t byte) {
  // A byte past the text's end means the parser ran out of text while expecting more.
  if (byte > text.size()) return "it ends too early";
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i + 1 < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "syntax error at line " + std::to_string(line) + ", column " +
         std::to_string(byte - lineStart);
}

std::string toolName(shell::ModuleId id) { return std::string(shell::moduleInfo(id).toolTip); }

template <typename Record>
Record readTool(const design::Value& root, const char* key, shell::ModuleId id,
                Record (*read)(const design::Value&, design::Reader&),
                std::vector<design::Correction>& corrections) {
  // The reader is named by the tool's tooltip, so each correction is listed under that tool's
  // name.
  design::Reader reader(toolName(id), corrections);
  return read(root[key], reader);
}

DesignReading readDesign(std::string_view text) {
  if (text.size() > MaximumDesignFileSize)
    return refused(NotADesign + "it is larger than 1 MB, and a design takes a few kilobytes.");
  if (nestedDeeperThan(text, MaximumDesignNesting))
    return refused(NotADesign + "its values are nested more than " +
                   std::to_string(MaximumDesignNesting) + " deep.");
  Json json;
  try {
    // Parsing happens only after the size and nesting checks have passed.
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    return refused(NotADesign + "it is not JSON text (" + syntaxPlace(text, error.byte) + ").");
  } catch (const Json::out_of_range&) {
    return refused(NotADesign + "it holds a number too large to be read.");
  }

  const design::Value root(&json, "");
  const std::string formatWanted = "\"format\": \"" + std::string(DesignFormatName) + "\"";
  if (!json.is_object())
    return refused(NotADesign + "it does not start with " + formatWanted + ".");
  const design::Value format = root["format"];
  if (!format.present() || !format.json()->is_string())
    return refused(NotADesign + "it has no " + formatWanted + ".");
  if (format.json()->get_ref<const std::string&>() != DesignFormatName)
    return refused(NotADesign + "its format is " + format.json()->dump() + ", not \"" +
                   std::string(DesignFormatName) + "\".");
  const design::Value version = root["version"];
  if (!version.present() || !version.json()->is_number())
    return refused(NotADesign + "it has no version number.");
  const double number = version.json()->get<double>();
  // A fractional version or one below 1 is refused; JSON cannot hold NaN, so these comparisons
  // cover every number.
  if (number != std::trunc(number) || number < 1)
    return refused(NotADesign + "there is no version " + design::numberText(number) + ".");
  if (number > DesignFormatVersion)
    return refused("This design was saved by a newer version of Vireloft (design file version " +
                   design::numberText(number) + "); this version opens version " +
                   std::to_string(DesignFormatVersion) + " files.");

  DesignReading reading;
  std::vector<design::Correction>& corrections = reading.corrections;
  Design design;
  design.roomLoad = readTool(root, "roomLoad", shell::ModuleId::RoomLoad,
                             &roomload::ReadRoomLoadDesign, corrections);
  design.baseboard = readTool(root, "baseboard", shell::ModuleId::Baseboard,
                              &baseboard::ReadBaseboardDesign, corrections);
  design.circuit =
      readTool(root, "circuit", shell::ModuleId::Circuit, &circuit::ReadCircuitDesign, corrections);
  design.expansion = readTool(root, "expansion", shell::ModuleId::Expansion,
                              &expansion::ReadExpansionDesign, corrections);
  design.fluids =
      readTool(root, "fluids", shell::ModuleId::Fluids, &fluids::ReadFluidsDesign, corrections);
  // The links are read after all five tools and checked against their rooms, baseboard system and
  // circuit branch counts, so a link to something missing is dropped with a correction.
  design::Reader links(LinksToolName, corrections);
  design.links = ReadDesignLinks(root["links"], links);
  design.links.rooms =
      CheckLinks(design.links.rooms, design.roomLoad.Rooms,
                 CountsOf(design.baseboard.system, design.circuit.numberOfBranches), links);
  design::Reader season(SeasonToolName, corrections);
  design.season = ReadSeasonSettings(
      root["season"],
      design.roomLoad.Rooms.empty() ? 0.0f : design.roomLoad.Rooms.front().DesignOutdoorTemp,
      season);
  reading.design = std::move(design);
  return reading;
}

}  // namespace

DesignReading ReadDesign(std::string_view text) {
  try {
    return readDesign(text);
  } catch (const design::FormatError& error) {
    return refused(NotADesign + error.what() + ".");
  } catch (const std::exception& error) {
    return refused(std::string("The file could not be read: ") + error.what());
  } catch (...) {
    return refused("The file could not be read.");
  }
}

std::string WriteDesign(const Design& design) {
  // The ordered JSON keeps the keys in the order they are written, with format and version first.
  OrderedJson json = OrderedJson::object();
  json["format"] = DesignFormatName;
  json["version"] = DesignFormatVersion;
  json["roomLoad"] = design.roomLoad;
  json["baseboard"] = design.baseboard;
  json["circuit"] = design.circuit;
  json["expansion"] = design.expansion;
  json["fluids"] = design.fluids;
  json["links"] = design.links;
  // The season key is written only when SeasonSettingsWritten says so; a file without it reads
  // back through ReadSeasonSettings.
  if (SeasonSettingsWritten(design.season)) json["season"] = design.season;
  // The text is indented by 2 and not escaped to ASCII; invalid UTF-8 is replaced rather than
  // thrown on.
  return json.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

}  // namespace vireloft::app
