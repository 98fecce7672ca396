/*
 * Builds a new material list for each collected mesh renderer from the list recorded in
 * sourceMaterials, not from what the renderer draws at the moment, so passes do not build on each
 * other. CollectRenderers fills meshRenderers, GetSourceMaterials records a list on first use,
 * FindRule picks the rule for a slot and OnQualityLevelChanged writes the result. copies_ holds
 * the materials created by the last pass until the next pass or OnDestroy destroys them.
 */
#include "quality/MaterialQualityReplacer.h"

#include <string>
#include <unordered_set>

#include "engine/base/Exceptions.h"

namespace ZEV::Rendering::Quality {

namespace {

// The caller must pass a shader that is not null, since only the rule's side is checked here.
bool SameShaderName(const Engine::Ref<Engine::Material>& ruleMaterial, const Engine::Ref<Engine::Shader>& shader) {
    if (!ruleMaterial) return false;
    const auto ruleShader = ruleMaterial->shader();
    return ruleShader && ruleShader->name() == shader->name();
}

// The result points into the rule, so it is valid only while the rule itself stays in place; a
// level without a material slot gives nullptr.
const Engine::Ref<Engine::Material>* MaterialFor(const MaterialQualityReplacer::Rule& rule, QualityLevel level) {
    switch (level) {
    case QualityLevel::Low: return &rule.low;
    case QualityLevel::Medium: return &rule.medium;
    case QualityLevel::Ultra: return &rule.ultra;
    default: return nullptr;
    }
}

} // namespace

void MaterialQualityReplacer::Awake() {
    // The test is on the optional and not on its size, so a list that was collected but is empty
    // is kept.
    if (!meshRenderers) CollectRenderers();
}

void MaterialQualityReplacer::OnValidate() { CollectRenderers(); }

void MaterialQualityReplacer::CollectRenderers() {
    std::vector<Engine::Ref<Engine::MeshRenderer>> found;
    for (const auto& target : targets) {
        if (!target) continue;
        for (auto& renderer : target->GetComponentsInChildren<Engine::MeshRenderer>(true))
            found.push_back(std::move(renderer));
    }
    // The list is built aside and put in whole, so renderers of removed targets drop out. The
    // records in sourceMaterials are left alone.
    meshRenderers = std::move(found);
}

const std::vector<Engine::Ref<Engine::Material>>&
MaterialQualityReplacer::GetSourceMaterials(const Engine::Ref<Engine::MeshRenderer>& mr) {
    auto found = sourceMaterials.find(mr);
    if (found != sourceMaterials.end()) return found->second;
    // This first look must come before the first SetSharedMaterials on the renderer; otherwise the
    // replacements would be recorded as its authored list.
    return sourceMaterials.try_emplace(mr, mr->sharedMaterials()).first->second;
}

const MaterialQualityReplacer::Rule* MaterialQualityReplacer::FindRule(const Engine::Ref<Engine::Material>& m) const {
    if (!m) return nullptr;
    const auto shader = m->shader();
    for (const Rule& rule : rules) {
        // Rules are tried in list order. An identity rule matches on any of its three materials,
        // so it is found whichever level the renderer was authored with; unset slots are skipped.
        if (!rule.matchShaderOnly) {
            if ((rule.ultra && m == rule.ultra) || (rule.medium && m == rule.medium) || (rule.low && m == rule.low))
                return &rule;
        } else if (shader) {
            if (SameShaderName(rule.ultra, shader) || SameShaderName(rule.medium, shader) ||
                SameShaderName(rule.low, shader))
                return &rule;
        }
    }
    return nullptr;
}

void MaterialQualityReplacer::ThrowIfAnyRule(QualityLevel level) {
    for (const auto& mr : *meshRenderers) {
        if (!mr) continue;
        for (const auto& m : GetSourceMaterials(mr)) {
            if (!FindRule(m)) continue;
            std::string message = "MaterialQualityReplacer.OnQualityLevelChanged: no material for quality level ";
            message += QualityLevelName(level);
            throw Engine::InvalidOperationException(message);
        }
    }
}

void MaterialQualityReplacer::OnQualityLevelChanged(QualityLevel qualityLevel) {
    if (!meshRenderers) CollectRenderers();
    const bool known = qualityLevel == QualityLevel::Low || qualityLevel == QualityLevel::Medium ||
                       qualityLevel == QualityLevel::Ultra;
    // Checked before anything changes, so a bad level never leaves the trees half switched.
    if (!known) ThrowIfAnyRule(qualityLevel);

    std::vector<Engine::Ref<Engine::Material>> made;
    std::vector<Engine::Ref<Engine::Material>> next;
    for (const auto& mr : *meshRenderers) {
        if (!mr) continue; // destroyed since it was collected
        const auto& source = GetSourceMaterials(mr);
        next.assign(source.size(), Engine::Ref<Engine::Material>());
        for (std::size_t j = 0; j < source.size(); ++j) {
            const Rule* rule = FindRule(source[j]);
            if (!rule) {
                next[j] = source[j];
                continue;
            }
            // MaterialFor gives nullptr for an unknown level, but then ThrowIfAnyRule has already
            // thrown if some source material has a rule, so the dereference is reached only with
            // one of the three levels.
            const Engine::Ref<Engine::Material>& levelMaterial = *MaterialFor(*rule, qualityLevel);
            // With matchShaderOnly an unset level material leaves nothing to copy, so the slot
            // becomes empty, just as it does for an identity rule.
            if (!rule->matchShaderOnly || !levelMaterial) {
                next[j] = levelMaterial;
                continue;
            }
            auto copy = Engine::Material::Create(levelMaterial);
            copy->CopyPropertiesFromMaterial(source[j]);
            made.push_back(copy);
            next[j] = std::move(copy);
        }
        mr->SetSharedMaterials(next);
    }
    // The old copies can go only after the loop, because a renderer may draw one of them until it
    // has received its new list.
    DestroyCopies(copies_);
    copies_ = std::move(made);
}

QualityLevel MaterialQualityReplacer::GetInitialQualityLevel() {
    if (!meshRenderers) CollectRenderers();
    for (const auto& mr : *meshRenderers) {
        if (!mr) continue;
        for (const auto& m : GetSourceMaterials(mr)) {
            const Rule* rule = FindRule(m);
            if (!rule) continue;
            // This compares by identity, so a material found through its shader name that is
            // neither the rule's low nor its medium gives Ultra.
            if (m == rule->low) return QualityLevel::Low;
            if (m == rule->medium) return QualityLevel::Medium;
            return QualityLevel::Ultra;
        }
    }
    return QualityLevel::Low;
}

void MaterialQualityReplacer::OnDestroy() {
    if (copies_.empty()) return;
    std::unordered_set<const void*> mine;
    // Only slots that still hold one of these copies are restored; a material put there by other
    // code stays.
    for (const auto& copy : copies_) mine.insert(copy.identity());
    if (meshRenderers) {
        for (const auto& mr : *meshRenderers) {
            if (!mr) continue;
            const auto found = sourceMaterials.find(mr);
            if (found == sourceMaterials.end()) continue;
            auto current = mr->sharedMaterials();
            bool changed = false;
            for (std::size_t j = 0; j < current.size(); ++j) {
                if (!mine.count(current[j].identity())) continue;
                // The renderer's list may be longer than the recorded one: with 2 recorded
                // materials, a copy at index 2 has no counterpart and its slot is emptied.
                current[j] = j < found->second.size() ? found->second[j] : Engine::Ref<Engine::Material>();
                changed = true;
            }
            if (changed) mr->SetSharedMaterials(std::move(current));
        }
    }
    DestroyCopies(copies_);
}

void MaterialQualityReplacer::DestroyCopies(std::vector<Engine::Ref<Engine::Material>>& copies) {
    for (const auto& copy : copies)
        if (copy) Engine::Object::DestroyImmediate(copy);
    copies.clear();
}

} // namespace ZEV::Rendering::Quality

// The stored fields of MaterialQualityReplacer's types.
ENGINE_DEFINE_FIELDS(::ZEV::Rendering::Quality::MaterialQualityReplacer::Rule, matchShaderOnly, ultra, medium, low)
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::MaterialQualityReplacer, AbstractQualityLevelHandler, rules,
                             targets, meshRenderers, sourceMaterials)
