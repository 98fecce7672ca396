/*
 * Copies as much of a serialized message as can be read, field by field, and reports whether all
 * of it was. A field's bytes reach the output only once the field has been checked, except that a
 * broken nested record is kept up to its own last readable field, with its length rewritten to
 * match. Nested records get a reader of their own, while groups are read on by the same one.
 */
#include "messages/ReadablePrefix.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/common.h>

#include <cstdint>

namespace Tarsk::Messages::Detail {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// The protobuf runtime's default nesting limit for records and groups.
constexpr int RecursionLimit = 100;

enum WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

// A cursor over bytes it does not own. After a failed read the cursor may stand inside a field, so
// callers give up at once.
class Reader {
public:
    Reader(const char* begin, const char* end) : p_(begin), end_(end) {}

    // Reads the fields of one record up to `end_`, or up to the end tag of `group` when it is not 0.
    bool Fields(const Descriptor* type, int depth, std::string& out, std::uint32_t group = 0) {
        while (p_ < end_) {
            const char* start = p_;
            std::uint64_t tag = 0;
            if (!ReadVarint(tag) || tag > UINT32_MAX) return false;
            const char* tagEnd = p_;
            // The low three bits are the wire type and the rest the field number: tag 0x12 is
            // field 2, length-delimited.
            const auto number = static_cast<std::uint32_t>(tag >> 3);
            const auto wireType = static_cast<int>(tag & 7);
            if (number == 0) return false;
            // A null field means undeclared, or inside a group; its bytes are then kept without
            // checks on their content.
            const FieldDescriptor* field =
                type != nullptr ? type->FindFieldByNumber(static_cast<int>(number)) : nullptr;
            switch (wireType) {
            case Varint: {
                std::uint64_t value = 0;
                if (!ReadVarint(value)) return false;
                break;
            }
            case Fixed64:
                if (!Skip(8)) return false;
                break;
            case Fixed32:
                if (!Skip(4)) return false;
                break;
            case LengthDelimited: {
                std::uint64_t length = 0;
                // The limit also keeps the body size within the int that the UTF-8 check takes.
                if (!ReadVarint(length) || length > INT32_MAX) return false;
                const bool cutShort = length > static_cast<std::uint64_t>(end_ - p_);
                const char* body = p_;
                // A record cut short is still read as far as the bytes go, to save its leading
                // fields.
                const char* bodyEnd = cutShort ? end_ : p_ + length;
                if (field != nullptr && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                    if (depth + 1 > RecursionLimit) return false;
                    std::string inner;
                    Reader nested(body, bodyEnd);
                    const bool whole = nested.Fields(field->message_type(), depth + 1, inner) && !cutShort;
                    out.append(start, tagEnd);
                    // The length is written anew because `inner` may be shorter than declared: if
                    // 10 bytes were announced and only a 2-byte field was readable, the output
                    // says 2.
                    AppendVarint(out, inner.size());
                    out += inner;
                    if (!whole) return false;
                    p_ = bodyEnd;
                    // Skips the append after the switch, which would copy the record a second
                    // time.
                    continue;
                }
                if (cutShort || (field != nullptr && !BodyIsValid(*field, body, bodyEnd))) return false;
                p_ = bodyEnd;
                break;
            }
            case StartGroup: {
                if (depth + 1 > RecursionLimit) return false;
                std::string ignored;
                // Reading moves this reader past the group's end tag, so the append below copies
                // the group whole from `start`; `ignored` is thrown away. A broken group leaves
                // nothing in the output.
                if (!Fields(nullptr, depth + 1, ignored, number)) return false;
                break;
            }
            case EndGroup:
                if (group == 0 || number != group) return false;
                out.append(start, p_);
                return true;
            default:
                return false;
            }
            out.append(start, p_);
        }
        // Running out of bytes is a proper end for a record, but a group must have met its end
        // tag.
        return group == 0;
    }

private:
    static bool BodyIsValid(const FieldDescriptor& field, const char* body, const char* end) {
        if (field.type() == FieldDescriptor::TYPE_STRING)
            return google::protobuf::internal::IsStructurallyValidUTF8(body, static_cast<int>(end - body));
        if (!field.is_packable()) return true;
        switch (field.type()) {
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32:
            // Packed fixed-width values must fill the body exactly: 12 bytes hold three, 10 are
            // refused.
            return (end - body) % 4 == 0;
        case FieldDescriptor::TYPE_DOUBLE:
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64:
            return (end - body) % 8 == 0;
        default:
            break;
        }
        // Packed varints have no fixed width, so each is read to prove that the last one ends
        // within the body.
        Reader values(body, end);
        while (values.p_ < values.end_) {
            std::uint64_t value = 0;
            if (!values.ReadVarint(value)) return false;
        }
        return true;
    }

    // Takes seven bits per byte, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. Ten bytes are
    // enough for 64 bits, so a longer run is refused.
    bool ReadVarint(std::uint64_t& value) {
        value = 0;
        for (int i = 0; i < 10; ++i) {
            if (p_ == end_) return false;
            const auto byte = static_cast<std::uint8_t>(*p_++);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) return true;
        }
        return false;
    }

    bool Skip(std::ptrdiff_t count) {
        // Compares with what is left before moving, so the cursor never passes `end_`.
        if (end_ - p_ < count) return false;
        p_ += count;
        return true;
    }

    static void AppendVarint(std::string& out, std::uint64_t value) {
        while (value >= 0x80) {
            out += static_cast<char>((value & 0x7F) | 0x80);
            value >>= 7;
        }
        out += static_cast<char>(value);
    }

    const char* p_;
    const char* end_;
};

} // namespace

// Appends to `prefix` without clearing it. On false, `prefix` still holds what was readable before
// the fault.
bool ReadablePrefix(const Descriptor& type, std::string_view bytes, std::string& prefix) {
    Reader reader(bytes.data(), bytes.data() + bytes.size());
    return reader.Fields(&type, 0, prefix);
}

} // namespace Tarsk::Messages::Detail
