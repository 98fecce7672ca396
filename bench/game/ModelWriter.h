/*
 * Builds one large JSON text by appending to a single string, and supplies the timing and limit
 * check used with it. Write sets the entry counts and runs the sections in order, calling one
 * method per entry, which draws its values from a shared random engine. Object members end in a
 * comma that the closing step turns into a brace, while array elements and map entries put their
 * comma in front. Order matters, since a draw moves the engine on for the values after it.
 */
#pragma once
// The generated content model the game benchmarks read and patch: prey, tokens, weapons and events
// in the content's JSON form, written from a fixed seed (scale 1 is about 35 MB).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ContentBench {

class ModelWriter {
public:
    // The scale divides the entry counts as integers, so it must not be zero: 1 gives 10,000 prey,
    // 4 gives 2,500.
    explicit ModelWriter(int scale) : scale_(scale), random_(20261230) {}

    std::string Write() {
        // PatchBench.cpp spells out these counts for scale 1 and builds its paths from them, so
        // the two must change together. A scale that yields an event also yields at least ten
        // prey, so an event has prey to name.
        const int prey = 10000 / scale_, weapons = 2000 / scale_, events = 1000 / scale_;
        out_ = "{\"prey\":{";
        for (int i = 0; i < prey; ++i)
            Prey(i, prey);
        out_ += "},\"preyTokens\":{";
        for (int i = 0; i < prey; ++i)
            Token("pt_" + std::to_string(i), i);
        out_ += "},\"weapons\":{";
        for (int i = 0; i < weapons; ++i)
            Weapon(i);
        out_ += "},\"weaponTokens\":{";
        for (int i = 0; i < weapons; ++i)
            Token("wt_" + std::to_string(i), i);
        out_ += "},\"events\":{";
        for (int i = 0; i < events; ++i)
            Event(i, prey);
        out_ += "}}";
        // A member is not moved implicitly on return, so the move saves copying the whole text. A
        // second call starts with a fresh buffer, but the random engine runs on and gives other
        // values.
        return std::move(out_);
    }

private:
    // Both ends are included, so an index into an array of five takes Int(0, 4).
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double Real() { return std::uniform_real_distribution<double>(0, 100)(random_); }
    void Comma(bool first) {
        if (!first) out_ += ',';
    }
    void Key(const std::string& key) { out_ += "\"" + key + "\":"; }
    // Nothing is escaped, so key and value must be free of quotes, backslashes and control
    // characters. The comma operator makes sure the key is appended first.
    void Text(const std::string& key, const std::string& value) { Key(key), out_ += "\"" + value + "\","; }
    // std::to_string writes a double with six decimals, so 12.5 becomes 12.500000.
    void Number(const std::string& key, double value) { Key(key), out_ += std::to_string(value) + ","; }
    void Whole(const std::string& key, long long value) { Key(key), out_ += std::to_string(value) + ","; }
    void Asset(const std::string& key, const std::string& name) {
        Key(key), out_ += "{\"assetName\":\"" + name + "\",\"bundleName\":\"bundle/" + name + "\"},";
    }
    // Overwrites the comma left by the last member, so {"a":1, becomes {"a":1}. The object needs
    // at least one member, or its opening brace would be overwritten instead.
    void Close() { out_.back() = '}'; }
    // Leaves no trailing comma, unlike the member helpers, so the caller must append whatever
    // separates it from the next member.
    void Price(const char* currency, int amount) {
        out_ += "{\"priceItems\":[{\"currency\":\"" + std::string(currency) +
                "\",\"amount\":" + std::to_string(amount) + ",\"externalId\":\"x\"}]}";
    }

    void Prey(int i, int count) {
        static const char* rarities[] = {"COMMON", "RARE", "EPIC", "MYTHIC", "LEGENDARY"};
        static const char* currencies[] = {"SC", "HC", "PREY_TOKEN"};
        const std::string id = "prey_" + std::to_string(i);
        Comma(i == 0);
        Key(id), out_ += '{';
        Text("id", id);
        Asset("assetBundle", id);
        Text("descriptionId", id + ".description");
        Asset("iconPrey", id + "_large");
        Asset("iconSmall", id + "_small");
        Asset("iconCard", id + "_card");
        Asset("iconTypeBig", id + "_type_big");
        Asset("iconTypeSmall", id + "_type_small");
        Number("stealthMovementSpeedIfNotOnAnimator", Real());
        Number("rushMovementSpeedIfNotOnAnimator", Real());
        Number("weakPointHitReceivedDamageModifier", Real());
        Number("slowDownPercentOnHit", Real());
        Text("locationId", "loc_" + std::to_string(i % 7));
        Number("comboHp", Real());
        Key("lureLevels"), out_ += '[';
        // Level 2 covers 200 to 300 points. The health minimum stays below 100 and the maximum
        // starts at 100, so draws of 73 and 12 give 73 to 112 and the range is never inverted.
        for (int level = 1; level <= 5; ++level) {
            Comma(level == 1);
            out_ += "{\"pointsRange\":{\"min\":" + std::to_string(100 * level) +
                    ",\"max\":" + std::to_string(150 * level) +
                    "},\"healthRange\":{\"min\":" + std::to_string(Real()) +
                    ",\"max\":" + std::to_string(Real() + 100) +
                    "},\"nextLevel\":" + std::to_string(level + 1) + ",\"cost\":";
            Price(currencies[Int(0, 2)], Int(10, 5000));
            out_ += ",\"reward\":{\"xp\":" + std::to_string(Int(1, 500)) +
                    "},\"spawnBonus\":" + std::to_string(Real()) + "}";
        }
        out_ += "],";
        Text("rarity", rarities[Int(0, 4)]);
        Text("titleId", id + ".title");
        // Cycles through the first 50 weapons, so prey 120 names weapon_20. Those weapons are all
        // written while the scale is 40 or less.
        Text("weaponId", "weapon_" + std::to_string(i % 50));
        Text("tags", "BIG, ANIMAL");
        Text("preyTokenId", "pt_" + std::to_string(i));
        Number("stunDuration", Real());
        Number("damage", Real());
        Key("scenarios"), out_ += '[';
        for (int s = 0; s < 2; ++s) {
            Comma(s == 0);
            // The second entry is drawn from the whole prey range and may name this same prey.
            // Dividing by 100 brings its chance below 1.
            out_ += "{\"preys\":[{\"preyId\":\"" + id + "\",\"spawnChance\":1},{\"preyId\":\"prey_" +
                    std::to_string(Int(0, count - 1)) + "\",\"spawnChance\":" + std::to_string(Real() / 100) +
                    "}],\"weight\":" + std::to_string(Int(1, 100)) + "}";
        }
        out_ += "],";
        Close();
    }

    // Serves both token maps. The index only decides the comma, so it must be 0 for the first
    // entry of each map.
    void Token(const std::string& id, int i) {
        Comma(i == 0);
        Key(id), out_ += '{';
        Text("id", id);
        Text("nameId", id + ".name");
        Asset("smallIcon", id);
        Close();
    }

    void Weapon(int i) {
        static const char* types[] = {"WEAPON_DAMAGE", "RATE_OF_FIRE", "SCORE_BONUS_PM", "STEALTH_DAMAGE"};
        const std::string id = "weapon_" + std::to_string(i);
        Comma(i == 0);
        Key(id), out_ += '{';
        Text("id", id);
        Text("nameId", id + ".name");
        Text("weaponTokenId", "wt_" + std::to_string(i));
        Asset("crosshairIcon", id + "_crosshair");
        Asset("fullIcon", id + "_full");
        Asset("bundle", id);
        Number("baseDamage", Real());
        Text("projectileType", "Ballistic");
        Number("rateOfFire", Real());
        Number("travelSpeed", Real());
        Number("recoil", Real());
        Number("staggerForce", Real());
        Key("traits"), out_ += '[';
        // Each trait takes its own entry of types, so the bound must not exceed that array.
        // PatchBench.cpp replaces the price amount inside trait 0, so that path has to stay.
        for (int t = 0; t < 4; ++t) {
            Comma(t == 0);
            out_ += '{';
            Asset("icon", id + "_trait");
            Text("id", id + "_trait_" + std::to_string(t));
            Text("nameId", "trait.name");
            Number("value", Real());
            Key("rerollPrice"), Price("SC", Int(1, 900)), out_ += ',';
            Text("type", types[t]);
            Key("conditions"), out_ += "[{\"type\":\"PREY_TAGS\",\"tags\":[\"BIG\",\"RANGED\"]}],";
            Key("tiers"), out_ += '[';
            for (int tier = 0; tier < 3; ++tier) {
                Comma(tier == 0);
                out_ += "{\"value\":{\"min\":" + std::to_string(Real()) +
                        ",\"max\":" + std::to_string(Real() + 100) +
                        "},\"drawingWeight\":" + std::to_string(Int(0, 100)) + "}";
            }
            out_ += "],";
            Close();
        }
        out_ += "],";
        Key("input"),
            out_ += "{\"sensitivity\":1,\"cameraPhaseContentModels\":[{\"phase\":\"Stealth\",\"fov\":45}]},";
        Text("type", "Ballistic, Impact");
        Key("scoringSettings"),
            out_ +=
            "{\"comboTimeout\":3,\"comboLevels\":[{\"chargesRequired\":10,\"percentScoreMultiplier\":120}]},";
        Close();
    }

    // The prey count bounds the random prey ids in the tasks and must be at least 1.
    void Event(int i, int preyCount) {
        static const char* taskTypes[] = {"RANDOM_TASK",     "ROUND_RESULT", "PREY",
                                          "CURRENCY_CHANGE", "GET_LURE",     "UPGRADE_LURE"};
        const std::string id = "event_" + std::to_string(i);
        Comma(i == 0);
        Key(id), out_ += '{';
        Text("id", id);
        Text("nameId", id + ".name");
        Asset("icon", id + "_icon");
        Key("conditions"),
            out_ += "[{\"type\":\"PLAYER_LEVEL\",\"levels\":{\"min\":1,\"max\":50}},"
                    "{\"type\":\"DATE\",\"datesRange\":{\"start\":1700000000000,\"end\":1800000000000}}],";
        Key("tiers"), out_ += '[';
        for (int tier = 0; tier < 4; ++tier) {
            Comma(tier == 0);
            out_ += "{\"id\":\"" + id + "_tier_" + std::to_string(tier) +
                    "\",\"tierReward\":{\"reward\":{\"currencies\":[{\"currency\":\"SC\",\"amount\":500}]},"
                    "\"score\":" +
                    std::to_string(100 * tier) + "},\"tasks\":[";
            // Three tasks per tier number the ids 0 to 11 without a repeat: tier 2, task 1 gives
            // 7. The factor 3 in the id must follow this bound.
            for (int task = 0; task < 3; ++task) {
                Comma(task == 0);
                out_ += "{\"id\":\"" + id + "_task_" + std::to_string(tier * 3 + task) + "\",\"type\":\"" +
                        taskTypes[Int(0, 5)] + "\",\"pointsReward\":" + std::to_string(Real()) +
                        ",\"preyId\":\"prey_" + std::to_string(Int(0, preyCount - 1)) +
                        "\",\"preyTags\":[\"BIG\"]}";
            }
            out_ += "]}";
        }
        out_ += "],";
        Close();
    }

    int scale_;
    // The standard fixes this engine's sequence but not how the distributions map it, so the same
    // seed promises the same text only with the same standard library.
    std::mt19937 random_;
    std::string out_;
};

// Calls run five times, so it must be repeatable. After sorting, index 2 is the middle time, which
// up to two slow runs cannot distort.
inline double MedianSeconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

inline bool Report(const char* what, double ratio, double limit) {
    // A ratio equal to the limit passes, and NaN fails. The test uses the unrounded value, so
    // 1.504 against 1.5 prints as 1.50 and OVER.
    const bool within = ratio <= limit;
    std::printf("  %-44s %6.2f  (limit %.1f) %s\n", what, ratio, limit, within ? "ok" : "OVER");
    return within;
}

} // namespace ContentBench
