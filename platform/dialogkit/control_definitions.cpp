/*
 * Turns the binary control-definition resource into structs and back, and finds help text in the
 * result. Parsing moves one cursor through the bytes in layout order, and the first read that
 * fails drops the whole result, so a caller gets complete definitions or nullopt. The encoder
 * writes the same fields in the same order, so the two must change together. The help lookup works
 * on the parsed structs alone.
 */
#include "platform/dialogkit/control_definitions.h"

namespace platform {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool U16(std::uint16_t &value) {
        // pos_ never passes size(), so this unsigned subtraction cannot wrap; with one byte left,
        // 1 < 2 fails and the cursor stays put.
        if (bytes_.size() - pos_ < 2) return false;
        value = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }

    // A zero-ended string; false when no zero comes before the end.
    bool String(std::string &text) {
        text.clear();
        for (std::size_t i = pos_; i < bytes_.size(); ++i) {
            if (bytes_[i] == 0) {
                text.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                            bytes_.begin() + static_cast<std::ptrdiff_t>(i));
                // Steps over the zero too, so the next read starts on the following field.
                pos_ = i + 1;
                return true;
            }
        }
        return false;
    }

    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

void PutU16(std::vector<std::uint8_t> &out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutString(std::vector<std::uint8_t> &out, const std::string &text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

}  // namespace

std::optional<ControlDefinitions> ParseControlDefinitions(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    std::uint16_t signature = 0, fontFlag = 0, reserved = 0, count = 0;
    if (!in.U16(signature) || !in.U16(fontFlag) || !in.U16(reserved) || !in.U16(count)) return std::nullopt;
    // The reserved word is read but not checked: a nonzero one is accepted and comes back as 0
    // from the encoder.
    if (signature != kControlDefinitionSignature || fontFlag > 1) return std::nullopt;
    ControlDefinitions result;
    result.hasFontSection = fontFlag == 1;
    for (unsigned e = 0; e < count; ++e) {
        ControlDefinition entry;
        if (!in.U16(entry.id)) return std::nullopt;
        std::string attribute;
        for (;;) {
            if (!in.String(attribute)) return std::nullopt;
            // The empty string is the end mark of an entry, so a parsed attribute is never empty.
            if (attribute.empty()) break;
            entry.attributes.push_back(attribute);
        }
        result.entries.push_back(std::move(entry));
    }
    if (result.hasFontSection) {
        std::uint16_t fonts = 0;
        if (!in.U16(fonts)) return std::nullopt;
        for (unsigned f = 0; f < fonts; ++f) {
            FontDefinition font;
            std::string empty;
            // || stops at the first failed read and keeps the fields in layout order; the extra
            // zero is read as a string that must come out empty.
            if (!in.U16(font.id) || !in.U16(font.points) || !in.U16(font.value) || !in.String(font.face) ||
                !in.String(empty) || !empty.empty())
                return std::nullopt;
            result.fonts.push_back(std::move(font));
        }
    }
    if (!in.AtEnd()) return std::nullopt;
    return result;
}

std::vector<std::uint8_t> EncodeControlDefinitions(const ControlDefinitions &definitions) {
    std::vector<std::uint8_t> out;
    PutU16(out, kControlDefinitionSignature);
    PutU16(out, definitions.hasFontSection ? 1 : 0);
    PutU16(out, 0);
    PutU16(out, static_cast<std::uint16_t>(definitions.entries.size()));
    for (const ControlDefinition &entry : definitions.entries) {
        PutU16(out, entry.id);
        for (const std::string &attribute : entry.attributes) PutString(out, attribute);
        out.push_back(0);
    }
    if (definitions.hasFontSection) {
        PutU16(out, static_cast<std::uint16_t>(definitions.fonts.size()));
        for (const FontDefinition &font : definitions.fonts) {
            PutU16(out, font.id);
            PutU16(out, font.points);
            PutU16(out, font.value);
            PutString(out, font.face);
            out.push_back(0);
        }
    }
    return out;
}

std::optional<std::string> HelpLineOf(const std::string &attribute) {
    static const std::string prefix = "@HELPMSG1(";
    if (attribute.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::size_t close = attribute.rfind(')');
    if (close == std::string::npos || close < prefix.size()) return std::nullopt;
    // In "@HELPMSG1(prob( X < x ))" the prefix takes 10 characters and the last ")" is at index
    // 23, so 23 - 10 = 13 characters are kept: "prob( X < x )".
    return attribute.substr(prefix.size(), close - prefix.size());
}

std::optional<std::string> HelpLineFor(const ControlDefinitions &definitions, int id) {
    for (const ControlDefinition &entry : definitions.entries) {
        // Compared in 16 bits, so -1 looks for 0xFFFF. An entry without a help line does not end
        // the search: a later one with the same id may supply it.
        if (entry.id != static_cast<std::uint16_t>(id)) continue;
        for (const std::string &attribute : entry.attributes)
            if (auto line = HelpLineOf(attribute)) return line;
    }
    return std::nullopt;
}

}  // namespace platform
