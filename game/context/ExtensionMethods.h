#pragma once
// Small operations on engine objects, collections and the Fields declarations that the game shares.
// Reflection look-ups work over Engine::Fields: a type's own members, then each base type's in turn
// (a property may be a declared property or a field; there are no access flags to filter by).
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentsInChildrenAll.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace Tarsk::Utils {

class ExtensionMethods {
public:
    // (0.785, 0.785, 0.785, 0.5).
    static const Engine::Color interactableColor;
    static constexpr const char* DontAffectInteractableColorTag = "Dont Affect Interactable Color";

    static void SetActive(const Engine::Component& component, bool value);
    static void SetListener(Engine::Button& button, std::function<void()> action);
    static void SetListeners(Engine::Button& button, const std::vector<std::function<void()>>& actions);
    static void SetListener(Engine::Event<>& clickEvent, std::function<void()> action);
    static void AddListener(Engine::Button& button, std::function<void()> action);
    // NullReferenceException when the object has no canvas.
    static void SetSortLayer(const Engine::SceneObject& go, int order);
    static Engine::RoutineHandle DelayedAction(Engine::Behaviour& component, std::function<void()> action,
                                               float time, bool isRealTime);
    static Engine::Routine DelayedRoutine(std::function<void()> action, float time, bool isRealTime);
    // Sets the on-state without raising the toggle's change event.
    static void SetValueSilent(Engine::Toggle& toggle, bool value);
    static Engine::Bounds GetWorldBounds(const Engine::RectTransform& rectTransform);
    static void SetUIPosition(Engine::Transform& transform, const Engine::Vector3& position);
    template <class T> static Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& go) {
        Engine::Ref<T> found = go.GetComponent<T>();
        return found ? found : go.AddComponent<T>();
    }
    template <class T> static Engine::Ref<T> GetOrAddComponent(const Engine::Component& c) {
        return GetOrAddComponent<T>(*c.sceneObject());
    }
    // ArgumentOutOfRangeException for an empty collection.
    template <class C> static auto RandomElem(const C& list) -> decltype(*std::begin(list)) {
        auto count = static_cast<int>(std::distance(std::begin(list), std::end(list)));
        if (count == 0) throw Engine::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
        int index = Engine::Random::Global()->Range(0, count);
        auto it = std::begin(list);
        std::advance(it, index);
        return *it;
    }
    static void ResetPosition(Engine::ScrollRect& scrollView);
    // ArgumentOutOfRangeException for a negative index or length, ArgumentException past the end.
    template <class T> static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0) throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'srcIndex')");
        if (length < 0) throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'length')");
        if (static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size())
            throw Engine::ArgumentException(
                "Source array was not long enough. Check the source index, length, and the array's lower bounds. "
                "(Parameter 'sourceArray')");
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }
    template <class T> static void Swap(std::vector<T>& data, int index1, int index2) {
        T& a = data.at(static_cast<std::size_t>(index1));
        T& b = data.at(static_cast<std::size_t>(index2));
        std::swap(a, b);
    }
    static void SetPositionAndRotation(Engine::Transform& transform, const Engine::Transform& source);
    template <class M, class K, class V> static V GetValueOrDefault(const M& dictionary, const K& key, V defaultValue) {
        auto found = dictionary.find(key);
        return found == dictionary.end() ? defaultValue : V(found->second);
    }
    // Depth first, pre-order, the transform itself never compared; none when nothing matches.
    static Engine::Ref<Engine::Transform> FindChildRecursively(const Engine::Transform& transform,
                                                               std::string_view name, bool caseSensitive);
    // The enumerator's name (its number when the enumeration declares no names).
    template <class E> static std::string GetLocalizerId(E value) {
        if constexpr (Engine::NamedEnum<E>) {
            for (const auto& [v, n] : EnumNames(E{}))
                if (v == value) return std::string(n);
        }
        return std::to_string(static_cast<long long>(value));
    }
    static void SmartDestroy(const Engine::Ref<Engine::Object>& object);
    static void SetInteractableGraphics(const Engine::SceneObject& sceneObject, bool active);
    // Angle drawn from [0, 2π], both ends included; (sin a × radius, cos a × radius).
    static Engine::Vector2 RandomPointOnUnitCircle(float radius);
    // Completes at the first update poll at which the layer's current state has that short-name hash.
    static Engine::Task<> ChangeStateAsync(const Engine::Ref<Engine::Animator>& animator, int stateHash,
                                           Engine::CancellationToken token = {}, int layer = 0);
    static const Engine::FieldInfo* GetFieldRecursive(const Engine::FieldTable& type, std::string_view fieldName);
    static const Engine::FieldInfo* GetPropertyRecursive(const Engine::FieldTable& type, std::string_view propertyName);
    static const Engine::FieldInfo* GetMethodRecursive(const Engine::FieldTable& type, std::string_view methodName);
    static void PlayWithPitch(Engine::AudioSource& audioSource, float maxPitch);
    // The path below the assets root (the project's data folder) as "Assets/...".
    static std::string AssetsRelativePath(const std::string& absolutePath);
    // Every component T of the object and its descendants, inactive ones included, walked lazily in
    // depth-first pre-order.
    template <class T> static Engine::ComponentsInChildrenAll<T> GetComponentsInChildrenAll(const Engine::Ref<Engine::SceneObject>& go) {
        return Engine::ComponentsInChildrenAll<T>(go);
    }
};

} // namespace Tarsk::Utils
