// The canonicalising walks read generated messages in place rather than through reflection calls per
// record; these tests hold them to a plain reflection copy on random messages of every type, with
// unknown fields and negative zeros dropped anywhere in the tree.
#include "messages/MessagesReflection.h"
#include "messages/Wire.h"
#include "messages/messages.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Both zeros pass the first test and any negative number passes the second, so only -0.0 passes
// both. NaN fails the first test and is left as it is.
template <typename T> bool IsNegativeZero(T value) {
    return value == 0 && std::signbit(value);
}

// The layer's first way to clean a message, kept as the reference: every field through reflection.
void Clean(Message& message) {
    const Reflection& reflection = *message.GetReflection();
    // Unknown fields are kept per record, so this clears one level; the recursion below reaches
    // the rest.
    reflection.MutableUnknownFields(&message)->Clear();
    const Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        // FieldSize may be asked of repeated fields only. With 0 for a single field, the list
        // loops below do nothing for it.
        const int size = field->is_repeated() ? reflection.FieldSize(message, field) : 0;
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_FLOAT:
            for (int k = 0; k < size; ++k)
                if (IsNegativeZero(reflection.GetRepeatedFloat(message, field, k)))
                    reflection.SetRepeatedFloat(&message, field, k, 0.0f);
            // Storing plain zero puts a field without presence back at its default, so the
            // runtime's writer leaves it out. In a list the element stays, as 0.
            if (!field->is_repeated() && IsNegativeZero(reflection.GetFloat(message, field)))
                reflection.SetFloat(&message, field, 0.0f);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            for (int k = 0; k < size; ++k)
                if (IsNegativeZero(reflection.GetRepeatedDouble(message, field, k)))
                    reflection.SetRepeatedDouble(&message, field, k, 0.0);
            if (!field->is_repeated() && IsNegativeZero(reflection.GetDouble(message, field)))
                reflection.SetDouble(&message, field, 0.0);
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            for (int k = 0; k < size; ++k)
                Clean(*reflection.MutableRepeatedMessage(&message, field, k));
            // MutableMessage creates a record that is absent, so without the HasField test the
            // reference would gain empty records and write bytes for them.
            if (!field->is_repeated() && reflection.HasField(message, field))
                Clean(*reflection.MutableMessage(&message, field));
            break;
        default:
            break;
        }
    }
}

// Gives the expected encoding: cleans a copy, so the caller's message keeps its noise for the
// calls under test, and writes it with the runtime alone.
std::string ReferenceBytes(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    Clean(*copy);
    return copy->SerializeAsString();
}

// Every present record of the tree, the root first.
void Records(Message& message, std::vector<Message*>& out) {
    // The root goes in before anything else, so the list is never empty and AddNoise can pick an
    // index from 0 to size - 1. The pointers belong to the tree and hold only while no record is
    // added or removed.
    out.push_back(&message);
    const Reflection& reflection = *message.GetReflection();
    const Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int k = 0; k < reflection.FieldSize(message, field); ++k)
                Records(*reflection.MutableRepeatedMessage(&message, field, k), out);
        } else if (reflection.HasField(message, field)) {
            Records(*reflection.MutableMessage(&message, field), out);
        }
    }
}

// Source of random messages and random noise. Everything is drawn from one generator, so a seed
// repeats the same messages as long as the calls come in the same order.
class Filler {
public:
    explicit Filler(unsigned seed) : random_(seed) {}

    // Random values in every kind of field, records to `depth` levels, lists of up to `longest` at the
    // top and 3 below. Absent records come three ways: never made, made and cleared, and present empty.
    void Fill(Message& message, int depth, int longest = 3) {
        const Reflection& reflection = *message.GetReflection();
        const Descriptor& type = *message.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            const FieldDescriptor* field = type.field(i);
            if (Chance(0.25)) continue;
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                // The limit on depth also ends the recursion for types that contain themselves.
                if (depth == 0) continue;
                if (field->is_repeated()) {
                    // The recursive call leaves `longest` at its default of 3, so a large limit
                    // widens the top level only and the size does not multiply with each level.
                    for (int n = Uniform(0, longest); n > 0; --n)
                        Fill(*reflection.AddMessage(&message, field), depth - 1);
                    continue;
                }
                Message& record = *reflection.MutableMessage(&message, field);
                // 0 and 1 fill the record, 2 makes it and clears it again, and 3 leaves it present
                // but empty. Half of the records are therefore filled.
                const int way = Uniform(0, 3);
                if (way < 2) Fill(record, depth - 1);
                if (way == 2) reflection.ClearField(&message, field);
                continue;
            }
            // A single field gets one round and a list gets 0 to `longest`; SetScalar stores or
            // appends to match.
            for (int n = field->is_repeated() ? Uniform(0, longest) : 1; n > 0; --n)
                SetScalar(message, reflection, field);
        }
    }

    // One of the things a canonical write drops, or a cleared set of unknown fields, which it keeps
    // nothing of either, in a random record.
    void AddNoise(Message& root) {
        std::vector<Message*> records;
        Records(root, records);
        Message& record =
            *records[static_cast<std::size_t>(Uniform(0, static_cast<int>(records.size()) - 1))];
        const Reflection& reflection = *record.GetReflection();
        const Descriptor& type = *record.GetDescriptor();
        auto& unknown = *reflection.MutableUnknownFields(&record);
        // Noise under a number the type does declare is the harder case, as the written bytes may
        // be read back as that field. A type without fields falls back to number 1.
        const int declared =
            type.field_count() > 0 ? type.field(Uniform(0, type.field_count() - 1))->number() : 1;
        switch (Uniform(0, 4)) {
        case 0:
            unknown.AddVarint(1000 + Uniform(0, 5), static_cast<std::uint64_t>(Uniform(0, 1 << 20)));
            break;
        case 1:
            // If the number belongs to a string, a later parse takes "zz" as its value. If it
            // belongs to a record, the parse fails: z is 7A, the tag of field 15 with a length,
            // and the second z claims 122 bytes that are not there.
            unknown.AddLengthDelimited(declared, "zz");
            break;
        case 2:
            unknown.AddFixed32(declared, 7);
            break;
        case 3:
            // Adding and then clearing leaves a set that was used but is empty, which must be
            // written like one that was never touched.
            unknown.AddFixed64(2000, 9);
            unknown.Clear();
            break;
        // Case 4 sets negative zero in the single float and double fields of the record. A record
        // without such fields comes out unchanged.
        default:
            for (int i = 0; i < type.field_count(); ++i) {
                const FieldDescriptor* field = type.field(i);
                if (field->is_repeated()) continue;
                if (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT)
                    reflection.SetFloat(&record, field, -0.0f);
                if (field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE)
                    reflection.SetDouble(&record, field, -0.0);
            }
            break;
        }
    }

    // Both ends are included, which is why callers picking an index pass size - 1.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // The list must not be empty, or the upper bound would be -1. Naming T at the call turns
    // literals such as 0 and 1LL << 40 into one type.
    template <typename T> T Pick(std::initializer_list<T> values) {
        return values.begin()[Uniform(0, static_cast<int>(values.size()) - 1)];
    }

    // Between 0 and 8 letters from a to z, so the text is valid UTF-8, which the parse of a proto3
    // string insists on. Length 0 gives the default, which a single field does not write.
    std::string Text() {
        std::string text(static_cast<std::size_t>(Uniform(0, 8)), 'a');
        for (char& c : text)
            c = static_cast<char>('a' + Uniform(0, 25));
        return text;
    }

    // Appends to a list or overwrites a single field. The choices include 0, left out of a single
    // field but written in a list, and values at the edges of the encoding, such as -1, which
    // takes ten bytes as an int32 varint.
    void SetScalar(Message& message, const Reflection& reflection, const FieldDescriptor* field) {
        const bool list = field->is_repeated();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const auto v = Pick<std::int32_t>({0, 1, -1, 300, std::numeric_limits<std::int32_t>::min()});
            list ? reflection.AddInt32(&message, field, v) : reflection.SetInt32(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            const auto v =
                Pick<std::int64_t>({0, 1, -1, 1LL << 40, std::numeric_limits<std::int64_t>::max()});
            list ? reflection.AddInt64(&message, field, v) : reflection.SetInt64(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            const auto v = Pick<std::uint32_t>({0, 1, 300, std::numeric_limits<std::uint32_t>::max()});
            list ? reflection.AddUInt32(&message, field, v) : reflection.SetUInt32(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            const auto v = Pick<std::uint64_t>({0, 1, 1ULL << 50, std::numeric_limits<std::uint64_t>::max()});
            list ? reflection.AddUInt64(&message, field, v) : reflection.SetUInt64(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_FLOAT: {
            // 1e-40f is too small for a normal float yet is not zero, so it must be written. NaN
            // is one reason to compare bytes here: a message holding it does not equal its copy.
            const float v = Pick<float>({0.0f, 1.5f, -2.25f, nan, inf, 1e-40f});
            list ? reflection.AddFloat(&message, field, v) : reflection.SetFloat(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_DOUBLE: {
            const double v = Pick<double>({0.0, 0.1, -7.5, static_cast<double>(nan), -1e300});
            list ? reflection.AddDouble(&message, field, v) : reflection.SetDouble(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            const bool v = Chance(0.5);
            list ? reflection.AddBool(&message, field, v) : reflection.SetBool(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto& values = *field->enum_type();
            // One draw in five uses 77 whether or not the enumeration declares it; proto3 keeps
            // such numbers, and SetEnumValue takes them as plain integers.
            const int v = Chance(0.2) ? 77 : values.value(Uniform(0, values.value_count() - 1))->number();
            list ? reflection.AddEnumValue(&message, field, v) : reflection.SetEnumValue(&message, field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            const std::string v = Text();
            list ? reflection.AddString(&message, field, v) : reflection.SetString(&message, field, v);
            break;
        }
        // Records do not come here, as Fill deals with them before it calls this.
        default:
            break;
        }
    }

    // Each draw moves this on, so an added or reordered draw changes every message that follows
    // for the same seed.
    std::mt19937 random_;
};

// The type must be one with generated code linked in, since the factory's answer is dereferenced
// at once. The factory owns the prototype; callers use New() to get a message of their own.
const google::protobuf::Message& Prototype(const Descriptor& type) {
    return *google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
}

// Writing, sizing and parsing `message` give what the reference gives.
void ExpectLikeReference(const Message& message, const std::string& what) {
    const std::string expected = ReferenceBytes(message);
    EXPECT_EQ(ToBytes(message), expected) << what;
    EXPECT_EQ(CalculateSize(message), expected.size()) << what;

    // Parsed from the runtime's bytes, noise included, the message is what the runtime parses, cleaned
    // (noise under a record's number may not parse as that record).
    const std::string raw = message.SerializeAsString();
    // What the runtime makes of the same bytes sets the standard, not `message` itself: noise
    // under a declared number may have replaced that field's value on the way.
    std::unique_ptr<Message> runtime(message.New());
    std::unique_ptr<Message> parsed(message.New());
    const bool readable = runtime->ParseFromString(raw);
    // A failed ASSERT returns from this helper only, so the calling test carries on with its next
    // message.
    ASSERT_EQ(ParseFrom(*parsed, raw), readable) << what;
    if (readable) {
        // The parsed message is written by the runtime, not by ToBytes, which would clean it again
        // and hide noise that ParseFrom had left in.
        EXPECT_EQ(parsed->SerializeAsString(), ReferenceBytes(*runtime)) << what;
    }
}

TEST(CanonicalWalk, MatchesTheReferenceOnRandomMessagesOfEveryType) {
    const auto& file = *MessagesReflection::Descriptor();
    // Declared outside the loops because messages made from its prototypes must not outlive it.
    google::protobuf::DynamicMessageFactory dynamicFactory;
    for (int t = 0; t < file.message_type_count(); ++t) {
        const Descriptor& type = *file.message_type(t);
        for (unsigned seed = 0; seed < 12; ++seed) {
            // Seeds differ between all types and rounds as long as there are fewer than 7919
            // types: type 3 in round 2 gets 2 * 7919 + 3 = 15841.
            Filler filler(seed * 7919 + static_cast<unsigned>(t));
            std::unique_ptr<Message> message(Prototype(type).New());
            filler.Fill(*message, 4);
            const std::string what = type.name() + " seed " + std::to_string(seed);
            // The clean check has to come first, because AddNoise changes this same message in
            // place.
            ExpectLikeReference(*message, what + " clean");
            for (int n = filler.Uniform(1, 3); n > 0; --n)
                filler.AddNoise(*message);
            ExpectLikeReference(*message, what + " with noise");

            // A message of a dynamic factory's making has no generated class to read in place.
            const std::string raw = message->SerializeAsString();
            std::unique_ptr<Message> dynamic(dynamicFactory.GetPrototype(&type)->New());
            std::unique_ptr<Message> generated(message->New());
            // Noise under a record's number can make the bytes unreadable, and then there is
            // nothing to compare. Once the generated type reads them, the dynamic one must as
            // well.
            if (!generated->ParseFromString(raw)) continue;
            ASSERT_TRUE(dynamic->ParseFromString(raw)) << what;
            // The reference comes from the generated twin, so this also checks that both kinds of
            // message give the same bytes.
            EXPECT_EQ(ToBytes(*dynamic), ReferenceBytes(*generated)) << what << " dynamic";
            EXPECT_EQ(CalculateSize(*dynamic), ReferenceBytes(*generated).size()) << what << " dynamic";
        }
    }
}

TEST(CanonicalWalk, MatchesTheReferenceOnALargeSignInReply) {
    Filler filler(86);
    LoginReply reply;
    // Up to 500 elements in each list of the reply itself, and at most 3 in the lists of the
    // records below it.
    filler.Fill(reply, 5, 500);
    // Keeps the test honest about its size: if a change to the filler or the schema made this seed
    // yield a small reply, it stops here.
    ASSERT_GT(reply.ByteSizeLong(), 100000u);
    ExpectLikeReference(reply, "clean");
    for (int i = 0; i < 40; ++i) {
        // Each round starts from the clean reply, so noise does not pile up and a failure points
        // to one addition. The filler is shared and its generator moves on, so the rounds draw
        // different noise.
        LoginReply noisy = reply;
        filler.AddNoise(noisy);
        ExpectLikeReference(noisy, "noise " + std::to_string(i));
    }
}

} // namespace
} // namespace Tarsk::Messages
