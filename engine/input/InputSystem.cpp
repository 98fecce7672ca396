/*
 * Keeps the registered layouts, live devices, enabled actions and queued events in one runtime
 * that is built at first use and hooks Update into the frame. Pointer samples and queued events
 * take different routes to the same place: samples are encoded and applied directly, while events
 * wait as headers over a shared byte buffer until Update swaps them out. Both end in Apply, which
 * checks the bounds, changes the device's record, makes the device current and only then notifies
 * the enabled actions. Listeners may call back in during that, so the loops work on swapped or
 * snapshot lists.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cstring>
#include <typeindex>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Type.h"
#include "engine/time/Time.h"

namespace Engine {

namespace detail {
struct InputLayoutEntry {
    std::type_index type;
    std::string name;
    DeviceMatcher matcher;
    InputStateLayout layout;
    std::function<std::shared_ptr<InputDevice>()> factory;
};

// The way the free functions below reach a device's private record and added flag, as InputDevice
// befriends this struct.
struct InputDeviceAccess {
    static std::vector<std::uint8_t>& State(InputDevice& d) { return d.state_; }
    static void SetAdded(InputDevice& d, bool added) { d.added_ = added; }
};
} // namespace detail

namespace {

using LayoutEntry = detail::InputLayoutEntry;

// Queued events are kept as headers over one byte arena, so a warm frame allocates nothing.
struct QueuedEvent {
    std::uint32_t type;
    int deviceId;
    double time;
    int offset;
    std::uint8_t mask;
    // An index into the byte buffer rather than a pointer, because the buffer may reallocate as
    // later events are appended.
    std::size_t dataStart;
    std::size_t dataSize;
};

struct Runtime {
    std::vector<LayoutEntry> layouts;
    std::vector<std::shared_ptr<InputDevice>> devices;
    std::vector<InputAction*> actions;
    // Each queue belongs to one byte buffer, queue to bytes and processing to processingBytes, so
    // the pairs have to be swapped and cleared together.
    std::vector<QueuedEvent> queue, processing;
    std::vector<std::uint8_t> bytes, processingBytes;
    std::vector<PointerInput::Sample> samples;
    std::vector<InputAction*> spareActions;
    InputSystemSettings settings;
    // Not set back by the reset hook, so an event still carrying the id of an earlier device
    // cannot reach a newer one.
    int nextDeviceId = 1;
    bool pointersAdded = false;
};

Runtime* made = nullptr; // the runtime once made
Runtime& MakeRuntime();
// Nearly every call finds the runtime made and its pointer devices in place.
Runtime& R() {
    if (made && made->pointersAdded) return *made;
    return MakeRuntime();
}
detail::InputLayoutEntry* FindLayout(const std::type_info& type);

void AddPointerDevices(Runtime& r) {
    // Set before anything else: the calls below go through R(), which would come back here without
    // end while the flag is false.
    r.pointersAdded = true;
    // The reset hook drops devices but keeps layouts, so on a later pass the types are already
    // registered.
    if (!FindLayout(typeid(Mouse))) InputSystem::RegisterLayout<Mouse>("Mouse");
    if (!FindLayout(typeid(Touchscreen))) InputSystem::RegisterLayout<Touchscreen>("Touchscreen");
    InputSystem::AddDevice<Mouse>();
    InputSystem::AddDevice<Touchscreen>();
}

Runtime& MakeRuntime() {
    // The static initializer runs once, so the frame and reset hooks are added a single time
    // however often the pointer devices are rebuilt.
    static Runtime* runtime = [] {
        auto* r = new Runtime(); // lives for the process: hooks point at it
        Application::AddFrameHook(FramePhase::Input, -100, [] { InputSystem::Update(); });
        Application::AddResetHook([r] {
            // Other holders of the shared pointer may outlive the list, so the flag is cleared
            // before the devices are let go. OnRemoved is not run here.
            for (auto& d : r->devices) detail::InputDeviceAccess::SetAdded(*d, false);
            r->devices.clear();
            r->actions.clear();
            r->queue.clear();
            r->bytes.clear();
            PointerInput::Pending().clear();
            r->settings = InputSystemSettings();
            r->pointersAdded = false;
            Input::ResetForTests();
        });
        made = r;
        return r;
    }();
    // After the reset of a test, the pointer devices come back at the next use.
    if (!runtime->pointersAdded) AddPointerDevices(*runtime);
    return *runtime;
}

// Matches the exact type, not a base. The result points into the layouts vector and is good only
// until a layout is registered.
LayoutEntry* FindLayout(const std::type_info& type) {
    auto& layouts = R().layouts;
    auto it = std::find_if(layouts.begin(), layouts.end(), [&](const LayoutEntry& l) { return l.type == type; });
    return it == layouts.end() ? nullptr : &*it;
}

void NotifyActions(const InputDevice& device, double time) {
    auto& enabled = R().actions;
    if (enabled.empty()) return;
    if (enabled.size() == 1) {
        // Nothing else to reach: what the listeners change only matters to later events.
        enabled.front()->OnDeviceState(device, time);
        return;
    }
    static std::vector<InputAction*> spare;
    // Listeners may enable or disable actions, which changes the enabled list, so the loop runs
    // over a snapshot. An action enabled during the pass first hears the next event.
    detail::SnapshotBuffer<InputAction*> actions(spare, enabled);
    for (InputAction* a : actions.items) {
        // One disabled by a listener during the pass hears nothing more.
        if (std::find(enabled.begin(), enabled.end(), a) == enabled.end()) continue;
        a->OnDeviceState(device, time);
    }
}

// Runs once a new device is in the list, so that the enabled actions resolve their bindings with
// it present.
void ResolveAll() {
    static std::vector<InputAction*> spare;
    detail::SnapshotBuffer<InputAction*> actions(spare, R().actions);
    for (InputAction* a : actions.items) a->ResolveBindings();
}

// Writes one event into the record. A state event must start at 0 and match the record's size
// exactly; a delta must be non-empty and lie inside it. A rejected event is logged and leaves the
// record, the current device and the actions untouched.
void Apply(InputDevice& device, std::uint32_t type, int offset, std::uint8_t mask, const std::uint8_t* data,
           std::size_t size, double time) {
    auto& state = detail::InputDeviceAccess::State(device);
    if (type == InputEvent::StateEvent) {
        if (offset != 0 || size != state.size()) {
            Debug::LogWarning("InputSystem: a state event of the wrong size for device '" + device.name() + "' was dropped");
            return;
        }
    } else if (offset < 0 || offset + size > state.size() || size == 0) {
        Debug::LogWarning("InputSystem: a delta event outside the state of device '" + device.name() + "' was dropped");
        return;
    }
    if (mask == 0xff) {
        std::memcpy(state.data() + offset, data, size);
    } else {
        // Replaces only the masked bits of the first byte: with state 0101, mask 0010 and data
        // 0010 the result is 0111, so neighbouring buttons keep their values. Further bytes are
        // written whole.
        state[offset] = static_cast<std::uint8_t>((state[offset] & ~mask) | (data[0] & mask));
        if (size > 1) std::memcpy(state.data() + offset + 1, data + 1, size - 1);
    }
    // Comes after the write and before the notification, so listeners see the new state and the
    // device already made current.
    device.MakeCurrent();
    NotifyActions(device, time);
}

// Copies the data to the end of the buffer, so the caller's bytes can go away afterwards. Events
// of 1 and 8 bytes queued first start at 0 and 1, and the next starts at 9. The device id is not
// checked until Update.
void Enqueue(std::uint32_t type, int deviceId, double time, int offset, std::uint8_t mask, const std::uint8_t* data,
             std::size_t size) {
    auto& r = R();
    const std::size_t start = r.bytes.size();
    r.bytes.insert(r.bytes.end(), data, data + size);
    r.queue.push_back({type, deviceId, time < 0 ? InputSystem::currentTime() : time, offset, mask, start, size});
}

// Shifting puts the lowest byte first whatever the host's byte order: 1.0f, bits 0x3F800000,
// becomes 00 00 80 3F.
void WriteFloat(std::uint8_t* p, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The touch slot of a pointer: the pressed one with its id, else the first free one.
int TouchSlot(const Touchscreen& screen, int pointerId, bool allocate) {
    const auto& touches = screen.touches();
    // A released slot keeps its last touchId, so the id counts only while the slot is pressed. A
    // repeated Down of a held pointer therefore gets its own slot again.
    for (int i = 0; i < static_cast<int>(touches.size()); ++i)
        if (touches[i].press->isPressed() && static_cast<int>(touches[i].touchId->ReadValue()) == pointerId) return i;
    if (!allocate) return -1;
    for (int i = 0; i < static_cast<int>(touches.size()); ++i)
        if (!touches[i].press->isPressed()) return i;
    // Every slot is pressed, so the new touch is not tracked.
    return -1;
}

// A control's value as the bytes of a delta event: a button's bit alone (masked), floats little-endian.
struct ControlBytes {
    std::uint8_t data[8] = {};
    std::uint8_t mask = 0xff;
    std::size_t size = 0;
    int offset = 0;
};

// Finds the byte and mask of a button, or the float bytes of the other kinds. A button at offset
// 8, bit 10 gives offset 9 and mask 0x04.
ControlBytes Encode(const InputControl& control, const Vector2& value) {
    ControlBytes b;
    b.size = static_cast<std::size_t>(control.sizeInBytes());
    b.offset = control.byteOffset();
    if (control.kind() == InputControlKind::Button) {
        b.offset += control.bit() / 8;
        b.size = 1;
        b.mask = static_cast<std::uint8_t>(1u << (control.bit() % 8));
        // The data is the mask itself or 0, so Apply sets or clears just that bit; 0.5 counts as
        // pressed.
        b.data[0] = value.x >= 0.5f ? b.mask : 0;
    } else {
        WriteFloat(b.data, value.x);
        if (control.kind() == InputControlKind::Vector2) WriteFloat(b.data + 4, value.y);
    }
    return b;
}

// Bypasses the queue: the record changes and the actions are notified before this returns, once
// per control written.
void WriteControl(InputDevice& device, const InputControl& control, const Vector2& value, double time) {
    const ControlBytes b = Encode(control, value);
    Apply(device, InputEvent::DeltaStateEvent, b.offset, b.mask, b.data, b.size, time);
}

void ApplyPointerSample(const PointerInput::Sample& s, double time) {
    using Kind = PointerInput::Kind;
    // The kind is passed as its number (Down 0, Move 1, Up 2), so reordering the enum changes what
    // Input receives.
    if (s.kind != Kind::Scroll) Input::ApplyPointer(static_cast<int>(s.kind), s.position, s.pointerId, s.button);
    if (s.pointerId == 0) {
        if (Mouse* mouse = Mouse::current()) {
            if (s.kind == Kind::Scroll) {
                WriteControl(*mouse, mouse->scroll(), s.scrollDelta, time);
            } else {
                // Position goes before the button, so an action notified of a press or release
                // already reads where it happened.
                WriteControl(*mouse, mouse->position(), s.position, time);
                const ButtonControl* button = s.button == 1 ? &mouse->rightButton()
                                              : s.button == 2 ? &mouse->middleButton()
                                                              : &mouse->leftButton();
                if (s.kind != Kind::Move) WriteControl(*mouse, *button, Vector2(s.kind == Kind::Down ? 1.0f : 0.0f, 0), time);
            }
        }
    }
    if (s.kind == Kind::Scroll) return;
    Touchscreen* screen = Touchscreen::current();
    if (!screen) return;
    // Only a Down may claim a free slot. A Move or Up with no held touch, such as a hovering
    // pointer, gets -1 and stops below.
    int slot = TouchSlot(*screen, s.pointerId, s.kind == Kind::Down);
    if (slot < 0) return;
    const TouchControl& touch = screen->touches()[slot];
    // Id and position are written before press, so the press notification finds them filled in. On
    // Up the final write clears press, which frees the slot.
    if (s.kind == Kind::Down) WriteControl(*screen, *touch.touchId, Vector2(static_cast<float>(s.pointerId), 0), time);
    WriteControl(*screen, *touch.position, s.position, time);
    if (s.kind != Kind::Move) WriteControl(*screen, *touch.press, Vector2(s.kind == Kind::Down ? 1.0f : 0.0f, 0), time);
}

} // namespace

void InputSystem::RegisterLayoutOf(const std::type_info& type, const std::string& name, const DeviceMatcher& matcher,
                                   InputStateLayout layout, std::function<std::shared_ptr<InputDevice>()> factory) {
    if (name.empty()) throw ArgumentException("InputSystem.RegisterLayout: a layout needs a name");
    auto& layouts = R().layouts;
    // Drops entries sharing either the type or the name, so each stays unique and the latest
    // registration wins. Devices already added hold their own copy of the layout.
    std::erase_if(layouts, [&](const LayoutEntry& l) { return l.type == type || l.name == name; });
    layouts.push_back({type, name, matcher, std::move(layout), std::move(factory)});
}

std::shared_ptr<InputDevice> InputSystem::AddDeviceOf(const std::type_info& type) {
    LayoutEntry* entry = FindLayout(type);
    if (!entry)
        throw InvalidOperationException("InputSystem.AddDevice: no layout is registered for " + detail::TypeFullName(type));
    return AddFromLayout(*entry);
}

std::shared_ptr<InputDevice> InputSystem::AddFromLayout(const detail::InputLayoutEntry& entry) {
    auto& r = R();
    auto device = entry.factory();
    // Setup creates the controls that FinishSetup looks up by name. Both run before the device is
    // listed, so one that throws here never becomes visible.
    device->Setup(entry.name, r.nextDeviceId++, entry.layout);
    device->FinishSetup();
    r.devices.push_back(device);
    detail::InputDeviceAccess::SetAdded(*device, true);
    // By now the device is listed and flagged, so OnAdded can find it through InputSystem.
    // Bindings are resolved last, after it has been made current.
    device->OnAdded();
    device->MakeCurrent();
    ResolveAll();
    return device;
}

// The first match in registration order wins. Layouts registered without an interface are skipped,
// so an empty description does not pick them.
std::shared_ptr<InputDevice> InputSystem::AddDevice(const DeviceDescription& description) {
    for (auto& l : R().layouts)
        if (!l.matcher.interfaceName().empty() && l.matcher.interfaceName() == description.interfaceName)
            return AddFromLayout(l);
    throw ArgumentException("InputSystem.AddDevice: no layout matches interface '" + description.interfaceName + "'");
}

void InputSystem::RemoveDevice(InputDevice& device) {
    auto& devices = R().devices;
    auto it = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.get() == &device; });
    if (it == devices.end()) return;
    // Holds the device through the calls below, since the list may have owned the last reference
    // to it.
    auto keep = *it;
    devices.erase(it);
    detail::InputDeviceAccess::SetAdded(device, false);
    static std::vector<InputAction*> spare;
    detail::SnapshotBuffer<InputAction*> actions(spare, R().actions);
    for (InputAction* a : actions.items) a->OnDeviceRemoved(device);
    device.OnRemoved();
}

const std::vector<std::shared_ptr<InputDevice>>& InputSystem::devices() { return R().devices; }

// Returns a non-owning pointer, or null for an unknown id, which the event paths treat as a reason
// to drop the event.
InputDevice* InputSystem::GetDeviceById(int deviceId) {
    for (const auto& d : R().devices)
        if (d->deviceId() == deviceId) return d.get();
    return nullptr;
}

InputSystemSettings& InputSystem::settings() { return R().settings; }

double InputSystem::currentTime() { return Time::unscaledTimeAsDouble(); }

void InputSystem::QueueEvent(InputEventRef event) {
    if (!event) throw ArgumentNullException("InputSystem.QueueEvent: no event");
    Enqueue(event->type, event->deviceId, event->time, event->offset, event->mask, event->data.data(), event->data.size());
}

void InputSystem::QueueControlEvent(const InputControl& control, float value, double time) {
    // On a Vector2 control this form also writes y, as 0.
    QueueControlEvent(control, Vector2(value, 0), time);
}

void InputSystem::QueueControlEvent(const InputControl& control, const Vector2& value, double time) {
    // The value is encoded now but touches only its own bytes, so changes to different controls
    // can be queued in one frame without undoing each other.
    const ControlBytes b = Encode(control, value);
    Enqueue(InputEvent::DeltaStateEvent, control.device().deviceId(), time, b.offset, b.mask, b.data, b.size);
}

void InputSystem::ProcessEventNow(const InputEvent& event) {
    InputDevice* device = GetDeviceById(event.deviceId);
    if (!device) return;
    Apply(*device, event.type, event.offset, event.mask, event.data.data(), event.data.size(), event.time);
}

void InputSystem::Update() {
    auto& r = R();
    // One time is shared by the samples of this update, while queued events keep the time they
    // were given.
    const double now = currentTime();
    Input::BeginFrame();
    // Samples and events arriving while these are handled wait for the next update.
    r.samples.swap(PointerInput::Pending());
    for (const auto& s : r.samples) ApplyPointerSample(s, now);
    r.samples.clear();
    // Headers and bytes are swapped together because dataStart indexes the matching buffer. The
    // queue gets back emptied vectors that keep their capacity.
    r.processing.swap(r.queue);
    r.processingBytes.swap(r.bytes);
    for (const auto& e : r.processing) {
        // Looked up per event, as a listener of an earlier one may have removed the device.
        InputDevice* device = GetDeviceById(e.deviceId);
        if (!device) continue; // removed: dropped
        Apply(*device, e.type, e.offset, e.mask, r.processingBytes.data() + e.dataStart, e.dataSize, e.time);
    }
    r.processing.clear();
    r.processingBytes.clear();
}

// Adding twice has no effect, so an action hears an event once. The pointer is not owned: the
// action must be removed before it is destroyed.
void InputSystem::AddEnabledAction(InputAction* action) {
    auto& actions = R().actions;
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
}

void InputSystem::RemoveEnabledAction(InputAction* action) { std::erase(R().actions, action); }

InputEventBuffer InputEventBuffer::Snapshot(const InputDevice& device, double time) {
    InputEventBuffer buffer;
    buffer.event_.type = InputEvent::StateEvent;
    buffer.event_.deviceId = device.deviceId();
    buffer.event_.time = time < 0 ? InputSystem::currentTime() : time;
    // Offset 0 and mask 0xff stay at their defaults, so the copy passes as a whole state event.
    // Once processed it overwrites the full record, including changes made since the snapshot.
    buffer.event_.data = device.state();
    return buffer;
}

} // namespace Engine
