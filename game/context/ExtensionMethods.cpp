/*
 * Implements small helpers over engine objects: button listeners, tinting, placement, delayed and
 * awaited actions, member look-up and asset paths. They keep no state of their own and act on what
 * the caller passes in; random values come from the engine's global generator. The three member
 * look-ups differ only in the roles they hand to FindRecursive, and DelayedAction runs
 * DelayedRoutine on the given component.
 */
#include "game/context/ExtensionMethods.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "engine/app/Resources.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace Tarsk::Utils {

using namespace Engine;

const Color ExtensionMethods::interactableColor{0.785f, 0.785f, 0.785f, 0.5f};

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold. Folding goes byte by byte.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Searches one table's own members of the wanted roles, then its base types'.
const FieldInfo* FindRecursive(const FieldTable& type, std::string_view name,
                               std::initializer_list<MemberRole> roles) {
    // The most derived table is searched first, so a member there hides one of the same name in a
    // base type.
    for (const FieldTable* table = &type; table; table = table->base()) {
        for (const auto& member : table->ownMembers()) {
            if (member->name() != name) continue;
            // A member with the right name but another role is passed over and the search goes on.
            // The order of the roles gives no priority: the first fitting member in table order
            // wins. The table keeps ownership of the result.
            for (MemberRole role : roles)
                if (member->role() == role) return member.get();
        }
    }
    return nullptr;
}

} // namespace

void ExtensionMethods::SetActive(const Component& component, bool value) { component.sceneObject()->SetActive(value); }

void ExtensionMethods::SetListener(Button& button, std::function<void()> action) {
    SetListener(button.onClick(), std::move(action));
}

void ExtensionMethods::SetListeners(Button& button, const std::vector<std::function<void()>>& actions) {
    button.onClick().Clear();
    for (const auto& action : actions) button.onClick().Add(action);
}

void ExtensionMethods::SetListener(Event<>& clickEvent, std::function<void()> action) {
    // Clearing first makes the new action the only listener, whatever was added before.
    clickEvent.Clear();
    clickEvent.Add(std::move(action));
}

void ExtensionMethods::AddListener(Button& button, std::function<void()> action) { button.onClick().Add(std::move(action)); }

void ExtensionMethods::SetSortLayer(const SceneObject& go, int order) {
    Ref<Canvas> canvas = go.GetComponent<Canvas>();
    if (!canvas) throw NullReferenceException();
    canvas->SetSortingOrder(order);
}

RoutineHandle ExtensionMethods::DelayedAction(Behaviour& component, std::function<void()> action, float time,
                                              bool isRealTime) {
    return component.StartRoutine(DelayedRoutine(std::move(action), time, isRealTime));
}

// The parameters are taken by value because the routine outlives the call that creates it; a
// reference to the caller's action could dangle by the time the wait ends.
Routine ExtensionMethods::DelayedRoutine(std::function<void()> action, float time, bool isRealTime) {
    if (isRealTime)
        co_yield Routine::RealtimeSeconds(time);
    else
        co_yield Routine::Seconds(time);
    // An empty function would throw when called, so a delay without an action just ends.
    if (action) action();
}

void ExtensionMethods::SetValueSilent(Toggle& toggle, bool value) {
    // The engine's toggle notifies even while disabled, so the value is set without notification.
    toggle.SetEnabled(false);
    toggle.SetIsOnWithoutNotify(value);
    toggle.SetEnabled(true);
}

Bounds ExtensionMethods::GetWorldBounds(const RectTransform& rectTransform) {
    std::array<Vector3, 4> c = rectTransform.GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre. Corners (0,0), (0,2), (4,2),
    // (4,0) give centre (2,1) and size (4,2,0).
    Vector3 center = (c[0] + c[2]) * 0.5f;
    Vector3 size(std::fabs(c[0].x - c[3].x), std::fabs(c[0].y - c[1].y), 0);
    return Bounds(center, size);
}

void ExtensionMethods::SetUIPosition(Transform& transform, const Vector3& position) {
    Ref<Transform> parent = transform.parent();
    // The position is in world space and is converted to the parent's space; without a parent the
    // two are the same. Under an unrotated, unscaled parent at (10,0,0), world (12,0,0) becomes
    // local (2,0,0).
    transform.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void ExtensionMethods::ResetPosition(ScrollRect& scrollView) {
    scrollView.transform()->SetLocalPosition(Vector3::zero());
    // Without this, leftover scroll inertia could move the view again after the reset.
    scrollView.SetVelocity(Vector2::zero());
}

void ExtensionMethods::SetPositionAndRotation(Transform& transform, const Transform& source) {
    transform.SetPosition(source.position());
    transform.SetRotation(source.rotation());
}

Ref<Transform> ExtensionMethods::FindChildRecursively(const Transform& transform, std::string_view name,
                                                      bool caseSensitive) {
    const std::string lowered = caseSensitive ? std::string() : Lower(name);
    for (int i = 0; i < transform.childCount(); ++i) {
        Ref<Transform> child = transform.GetChild(i);
        const std::string& childName = child->name();
        // The exact comparison comes first and spares the lowercase copy when it succeeds.
        if (childName == name) return child;
        if (!caseSensitive && Lower(childName) == lowered) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (Ref<Transform> found = FindChildRecursively(*child, name, caseSensitive)) return found;
    }
    return {};
}

void ExtensionMethods::SmartDestroy(const Ref<Object>& object) { Object::Destroy(object); }

void ExtensionMethods::SetInteractableGraphics(const SceneObject& sceneObject, bool active) {
    for (const Ref<CanvasRenderer>& renderer : sceneObject.GetComponentsInChildren<CanvasRenderer>(false)) {
        // The tag is read from the renderer's own object only; untagged descendants of a tagged
        // object are still tinted.
        if (renderer->sceneObject()->CompareTag(DontAffectInteractableColorTag)) continue;
        renderer->SetColor(active ? Color::white() : interactableColor);
    }
}

Vector2 ExtensionMethods::RandomPointOnUnitCircle(float radius) {
    float angle = Random::Global()->Range(0.0f, 6.2831855f);
    // With sine on x, the angle starts at the positive y axis: for radius 2, angle 0 gives (0,2)
    // and a quarter turn gives about (2,0).
    return Vector2(std::sin(angle) * radius, std::cos(angle) * radius);
}

Task<> ExtensionMethods::ChangeStateAsync(const Ref<Animator>& animator, int stateHash, CancellationToken token,
                                          int layer) {
    // Starts no transition itself, it only waits for one. The lambda captures copies because it is
    // polled after this call has returned.
    return WaitUntil([animator, stateHash, layer] {
        return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == stateHash;
    }, PlayerLoopTiming::Update, token);
}

const FieldInfo* ExtensionMethods::GetFieldRecursive(const FieldTable& type, std::string_view fieldName) {
    return FindRecursive(type, fieldName, {MemberRole::Field, MemberRole::Member});
}

const FieldInfo* ExtensionMethods::GetPropertyRecursive(const FieldTable& type, std::string_view propertyName) {
    return FindRecursive(type, propertyName, {MemberRole::Property, MemberRole::Field, MemberRole::Member});
}

const FieldInfo* ExtensionMethods::GetMethodRecursive(const FieldTable& type, std::string_view methodName) {
    return FindRecursive(type, methodName, {MemberRole::Method});
}

void ExtensionMethods::PlayWithPitch(AudioSource& audioSource, float maxPitch) {
    audioSource.SetPitch(Random::Global()->Range(1.0f, maxPitch));
    audioSource.Play();
}

std::string ExtensionMethods::AssetsRelativePath(const std::string& absolutePath) {
    // Trailing slashes are trimmed so that the separator stays in the remainder: root "/p/Data/"
    // and path "/p/Data/a.png" give "Assets/a.png".
    std::string dataPath = Resources::Root().generic_string();
    while (dataPath.size() > 1 && dataPath.back() == '/') dataPath.pop_back();
    if (!absolutePath.starts_with(dataPath))
        throw ArgumentException("Full path does not contain the current project's Assets folder (Parameter 'absolutePath')");
    std::string out = "Assets";
    out += absolutePath.substr(dataPath.size());
    return out;
}

} // namespace Tarsk::Utils
