/*
 * Describes the room's parameters in one table, and reads and writes the room tree by it. Each
 * parameter is a child named after its row, with its content in one property. Defaults, edits and
 * stored values all pass through writeValue(), which holds them to their range and gives them
 * their type. Stored text takes two steps: parseRoomTree() makes a loose tree of strings, and
 * readParameterValues() copies what it recognises into an existing room. readRoomParameters() then
 * turns a room into the plain struct that a render uses.
 */
#include "synthesis/room/RoomTree.h"

#include "core/SafeXml.h"
#include "synthesis/room/RoomMaterials.h"

namespace
{
constexpr auto valueProperty = "value";

// Decides whether a value is kept in the tree as a double, an int or a bool.
enum class Kind
{
    real,
    whole,
    flag
};

struct Definition
{
    // This is also the tag in stored rooms, so a renamed row no longer finds its stored value.
    const char* name;
    Kind kind;
    double minimum, maximum, defaultValue;
    // Whether the child also carries its limits. Clamping goes by the table and not by those
    // copies.
    bool storesRange;
};

constexpr Definition dimension (const char* name, double metres)
{
    return { name, Kind::real, 1.0, 50.0, metres, true };
}

constexpr Definition position (const char* name, double metres)
{
    // The origin is the middle of the room, so 25 m either way covers the largest dimension of 50
    // m.
    return { name, Kind::real, -25.0, 25.0, metres, true };
}

constexpr Definition wall (const char* name, double material)
{
    // The last valid index: eleven materials give a range of 0 to 10.
    return { name, Kind::whole, 0.0, roomMaterials.size() - 1.0, material, false };
}

// Rows are looked up by the number of their key, so they must stand in the order of RoomKey.
constexpr std::array definitions {
    dimension ("room_x", 14.59259965662204),
    dimension ("room_y", 14.59259965662204),
    dimension ("room_z", 14.48169965942361),
    position ("listener_x", 3.179699800966773),
    position ("listener_y", 3.130999802197039),
    position ("listener_z", 3.266249762797088),
    position ("source_x", -2.655200051631255),
    position ("source_y", -2.545300054407562),
    position ("source_z", -2.469350092309469),
    wall ("wall_1_mat", 8),
    wall ("wall_2_mat", 8),
    wall ("wall_3_mat", 9),
    wall ("wall_4_mat", 7),
    wall ("wall_5_mat", 8),
    wall ("wall_6_mat", 8),
    Definition { "reflection_depth", Kind::whole, 0.0, 50.0, 10.0, true },
    Definition { "sample_rate", Kind::real, 22050.0, 192000.0, 44100.0, false },
    Definition { "late_reflections", Kind::flag, 0.0, 1.0, 1.0, false },
    Definition { "spatial_mode", Kind::flag, 0.0, 1.0, 1.0, false },
};

// This compares only the ends, so a new row needs its key at the same place in between.
static_assert (RoomKey::roomX + (definitions.size() - 1) == RoomKey::spatialMode);

const Definition& definitionOf (RoomKey key)
{
    return definitions[static_cast<size_t> (key)];
}

void writeValue (juce::ValueTree& room, const Definition& definition, double value)
{
    // A clamp would let NaN through, so a value that is not finite takes the default. A reflection
    // depth of 80 is held to 50.
    const auto held =
        std::isfinite (value) ? std::clamp (value, definition.minimum, definition.maximum) : definition.defaultValue;

    // The cast drops the fraction, so a material of 7.9 becomes 7. A flag is on for anything above
    // 0.
    const auto typed = definition.kind == Kind::real    ? juce::var (held)
                       : definition.kind == Kind::whole ? juce::var (static_cast<int> (held))
                                                        : juce::var (held > 0.0);

    // The child must exist already: for a missing one getChildWithName() returns an invalid tree,
    // and the value would be lost.
    room.getChildWithName (definition.name).setProperty (valueProperty, typed, nullptr);
}

void addRoomParameter (juce::ValueTree& room, const Definition& definition)
{
    // The child is created first because writeValue() only looks it up. Both handles refer to the
    // same node.
    auto child = room.getOrCreateChildWithName (definition.name, nullptr);
    writeValue (room, definition, definition.defaultValue);

    if (definition.storesRange)
    {
        child.setProperty ("min_value", definition.minimum, nullptr);
        child.setProperty ("max_value", definition.maximum, nullptr);
    }
}
} // namespace

juce::ValueTree createDefaultRoomParameters()
{
    juce::ValueTree room ("params");

    for (const auto& definition : definitions)
        addRoomParameter (room, definition);

    return room;
}

juce::Range<double> getRoomValueRange (RoomKey key)
{
    return { definitionOf (key).minimum, definitionOf (key).maximum };
}

double getRoomValue (const juce::ValueTree& room, RoomKey key)
{
    // A missing child gives an empty var, which converts to 0.
    return room.getChildWithName (definitionOf (key).name)[valueProperty];
}

void setRoomValue (juce::ValueTree& room, RoomKey key, double value)
{
    writeValue (room, definitionOf (key), value);
}

juce::ValueTree parseRoomTree (const juce::String& text)
{
    const auto xml = safexml::parse (text);

    // An invalid tree has no children, so readParameterValues() then leaves the room as it was.
    if (xml == nullptr)
        return {};

    // Not ValueTree::fromXml, which allocates whatever size a "base64:" attribute claims.
    juce::ValueTree stored (xml->getTagName());

    // Only direct children with a value are kept, and of those only that attribute, still as text.
    // Conversion waits until the row, and so the kind, is known.
    for (const auto* child : xml->getChildIterator())
        if (child->hasAttribute (valueProperty))
            stored.appendChild (
                { child->getTagName(), { { valueProperty, child->getStringAttribute (valueProperty) } } }, nullptr);

    return stored;
}

void readParameterValues (const juce::ValueTree& stored, juce::ValueTree& room)
{
    // The table leads the loop, so stored children that it does not name are ignored. If a name
    // occurs twice, the first one counts.
    for (const auto& definition : definitions)
    {
        // A switch may be stored as a word, which only the conversion to bool understands.
        if (const auto value = stored.getChildWithName (definition.name)[valueProperty]; ! value.isVoid())
            writeValue (room, definition, definition.kind == Kind::flag ? double (bool (value)) : double (value));
    }
}

RoomParameters readRoomParameters (const juce::ValueTree& room)
{
    const auto metres = [&] (RoomKey key) { return static_cast<float> (getRoomValue (room, key)); };
    const auto whole = [&] (RoomKey key) { return static_cast<int> (getRoomValue (room, key)); };

    RoomParameters result;

    for (size_t axis = 0; axis < numRoomAxes; ++axis)
    {
        result.size[axis] = metres (RoomKey::roomX + axis);

        // The stored range of a position knows nothing of this room's size, so the size is read
        // first and the position held to it. In a room 4 m long, 3.2 becomes 2. The tree keeps
        // 3.2, which counts again if the room grows.
        const auto half = result.size[axis] / 2.0f;
        result.listener[axis] = std::clamp (metres (RoomKey::listenerX + axis), -half, half);
        result.source[axis] = std::clamp (metres (RoomKey::sourceX + axis), -half, half);
    }

    for (size_t index = 0; index < numRoomWalls; ++index)
        result.wallMaterials[index] = whole (RoomKey::wall1 + index);

    result.reflectionDepth = whole (RoomKey::reflectionDepth);
    // A flag is a bool in the tree and arrives here as 0 or 1.
    result.lateReflections = whole (RoomKey::lateReflections) != 0;
    result.spatialMode = whole (RoomKey::spatialMode) != 0;
    result.sampleRate = getRoomValue (room, RoomKey::sampleRate);
    return result;
}
