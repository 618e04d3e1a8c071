#pragma once
// The control-definition resource in its binary layout (little-endian):
//   u16 signature 0x002A, u16 font flag, u16 reserved 0, u16 entry count,
//   entries: u16 control id, attribute strings each ended by a zero, an empty string;
//   with font flag 1: u16 font count, fonts: u16 id (0xFFFF: controls without an id),
//   u16 point size, u16 value, face name ended by a zero, one more zero.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

inline constexpr std::uint16_t kControlDefinitionSignature = 0x002A;
inline constexpr std::uint16_t kNoControlId = 0xFFFF;
inline constexpr std::size_t kMaxHelpLine = 89;

struct ControlDefinition {
    std::uint16_t id;
    std::vector<std::string> attributes;  // program text, e.g. "@HELPMSG1(mean of x)"
};

struct FontDefinition {
    std::uint16_t id;
    std::uint16_t points;
    std::uint16_t value;
    std::string face;
};

struct ControlDefinitions {
    bool hasFontSection = false;
    std::vector<ControlDefinition> entries;
    std::vector<FontDefinition> fonts;
};

// Reads the resource; nullopt when the bytes do not follow the layout (bad signature,
// a string or a count running past the end, bytes left over).
std::optional<ControlDefinitions> ParseControlDefinitions(std::span<const std::uint8_t> bytes);

// Writes the layout (the resource compiler's half).
std::vector<std::uint8_t> EncodeControlDefinitions(const ControlDefinitions &definitions);

// The text of a "@HELPMSG1(" text ")" attribute: everything up to the last ")".
std::optional<std::string> HelpLineOf(const std::string &attribute);
// The help line of control `id`, if its entry has one.
std::optional<std::string> HelpLineFor(const ControlDefinitions &definitions, int id);

}  // namespace platform
