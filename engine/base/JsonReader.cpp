/*
 * Turns text into a Json value by running the library's event parser over a handler that assembles
 * containers itself, so object keys are looked up through its own index. Opening a container
 * pushes a frame, scalars go into the innermost one, and closing pops the frame and hands the
 * finished value to its parent by the same route. An event that returns false stops the parse, and
 * the first recorded reason becomes the caller's error text. The remaining functions serve
 * writers: appending members without a key search and carrying non-finite numbers as strings.
 */
#include "engine/base/JsonReader.h"

#include "engine/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Objects with fewer keys than this are searched directly; larger ones get a key index.
constexpr std::size_t kIndexFrom = 16;

// Builds the value from the parser's events. Open containers are kept in frames and become values when
// they close, so nothing holds a pointer into a container that is still growing. Frames stay allocated
// for the next container at their depth.
class Builder {
public:
    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) {
        Frame* frame = Open();
        if (!frame) return false;
        frame->object = true;
        return true;
    }
    // Picks the member that the next value fills. For {"a":1,"b":2,"a":3} the second "a" finds
    // position 0, so the result is a:3, b:2. The key is moved only when it is new, after the
    // search has used it.
    bool key(Json::string_t& key) {
        Frame& frame = frames_[depth_ - 1];
        if (const auto found = frame.Find(key)) {
            frame.pending = *found;
        } else {
            frame.pending = frame.members.size();
            frame.members.emplace_back(std::move(key), nullptr);
            frame.Indexed();
        }
        return true;
    }
    bool end_object() {
        // The depth drops first so that Add below targets the parent. The frame itself stays in
        // frames_, which keeps this reference valid.
        Frame& frame = frames_[--depth_];
        Json object = Json::object();
        // The cast reaches the plain vector beneath the ordered map, whose emplace_back skips the
        // map's own linear key search. That is sound because key() has already removed duplicates.
        auto& map = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        map.reserve(frame.members.size());
        for (auto& [key, value] : frame.members)
            map.emplace_back(std::move(key), std::move(value));
        return Add(std::move(object));
    }
    bool start_array(std::size_t) {
        Frame* frame = Open();
        if (!frame) return false;
        frame->object = false;
        // A reused frame still holds the array that an earlier end_array moved from, so it needs a
        // fresh one.
        frame->array = Json::array();
        return true;
    }
    bool end_array() {
        Json array = std::move(frames_[--depth_].array);
        return Add(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return Fail(e.what());
    }

    Json TakeResult() { return std::move(result_); }
    const std::string& error() const { return error_; }

private:
    struct Frame {
        bool object = false;
        Json array;                                        // an array's elements
        std::vector<std::pair<std::string, Json>> members; // an object's members, in document order
        std::vector<std::uint32_t> slots; // open addressing over members: position + 1, 0 free
        std::size_t pending = 0;          // the member whose value comes next

        // The mask replaces a modulo and works only while the slot count is a power of two.
        std::size_t Slot(std::string_view key) const {
            return std::hash<std::string_view>{}(key) & (slots.size() - 1);
        }
        std::optional<std::size_t> Find(std::string_view key) const {
            if (slots.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    if (members[i].first == key) return i;
                return std::nullopt;
            }
            // Linear probing that wraps at the end; it terminates because at least half the slots
            // are free.
            for (std::size_t s = Slot(key);; s = (s + 1) & (slots.size() - 1)) {
                if (slots[s] == 0) return std::nullopt;
                if (members[slots[s] - 1].first == key) return slots[s] - 1;
            }
        }
        // Enters the last member into the index, growing it to keep it at most half full.
        void Indexed() {
            const std::size_t count = members.size();
            if (count < kIndexFrom) return;
            // At the 16th member the table is empty (0 < 32), so 64 slots are made and all 16 are
            // entered. Members 17 to 32 are placed singly; the 33rd (64 < 66) doubles the table to
            // 128 and re-enters everything, since the mask changed.
            if (slots.size() < 2 * count) {
                slots.assign(std::max<std::size_t>(64, slots.size() * 2), 0);
                for (std::size_t i = 0; i < count; ++i)
                    Place(i);
            } else {
                Place(count - 1);
            }
        }
        void Place(std::size_t position) {
            std::size_t s = Slot(members[position].first);
            while (slots[s] != 0)
                s = (s + 1) & (slots.size() - 1);
            slots[s] = static_cast<std::uint32_t>(position + 1);
        }
    };

    Frame* Open() {
        // With 256 containers open the next one is refused before a frame is made for it.
        if (depth_ >= static_cast<std::size_t>(JsonReader::MaxDepth)) {
            Fail("nesting deeper than " + std::to_string(JsonReader::MaxDepth) + " levels");
            return nullptr;
        }
        if (depth_ == frames_.size()) frames_.emplace_back();
        // The returned pointer holds only until the next Open, which may reallocate frames_.
        Frame& frame = frames_[depth_++];
        frame.members.clear();
        // Emptying the slots returns a reused frame to direct search; otherwise old positions
        // would point into the cleared members.
        frame.slots.clear();
        return &frame;
    }
    bool Add(Json value) {
        if (depth_ == 0) {
            result_ = std::move(value);
        } else if (Frame& frame = frames_[depth_ - 1]; frame.object) {
            frame.members[frame.pending].second = std::move(value);
        } else {
            frame.array.push_back(std::move(value));
        }
        return true;
    }
    bool Fail(std::string reason) {
        // The first reason wins, so a later failure cannot hide the cause.
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }

    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    Json result_;
    std::string error_;
};

} // namespace

std::optional<Json> JsonReader::TryParse(std::string_view text, std::string* error) {
    // The library's lexer takes a NUL byte for the end of the text and would accept what follows it.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        if (error) *error = "a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    Builder builder;
    const bool parsed = Json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                        nlohmann::detail::input_format_t::json, /*strict=*/true);
    if (!parsed) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return std::nullopt;
    }
    return builder.TakeResult();
}

Json JsonReader::Parse(std::string_view text) {
    std::string error;
    std::optional<Json> value = TryParse(text, &error);
    if (!value) throw ArgumentException("JSON parse error: " + error);
    return std::move(*value);
}

// Requires an actual object: get_ref throws for other types, null included. A key already present
// would end up in the object twice.
void JsonReader::AppendMember(Json& object, std::string key, Json value) {
    auto& map = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    map.emplace_back(std::move(key), std::move(value));
}

Json JsonReader::NonFiniteToJson(double value) {
    // NaN is tested first because it compares false with 0 and would come out as "Infinity".
    // Finite values are not detected either: 1.5 also gives "Infinity", so callers must check
    // beforehand.
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Matches the three spellings exactly, case included. Ordinary JSON numbers also yield none, so
// the caller reads those separately.
std::optional<double> JsonReader::NonFiniteFromJson(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

} // namespace Engine
