// The box templates, drawing a box's runes and the stored queue of boxes still to show.
//   Tuning/LuckyBoxes.json: {"boxes": [{"tier": "Rare", "sprite": "Boxes/Rare", "format": [3, 2],
//                                        "probabilities": [40, 35, 20, 5, 0]}]}
#include "game/progression/LuckyBoxManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "game/board/BoardRecords.h"
#include "game/core/TuningFile.h"
#include "game/progression/RuneManager.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr std::string_view kQueueKey = "boxQueue";

// Ties the saveBoxQueue member to its key. RegisterType enters this table in the registry and
// KeptQueue searches it, so both work from the same row.
constexpr StoredKey<LuckyBoxManager> LuckyBoxManagerKeys[] = {
    {"saveBoxQueue", &LuckyBoxManager::saveBoxQueue, "LuckyBoxManagerBoxQueue", kQueueKey},
};

// Kept in the current Runtime rather than in a static, so the remembered manager belongs to that
// runtime. The reference is weak and does not own the manager.
struct LuckyBoxManagerState {
    engine::WeakRef<LuckyBoxManager> instance;
};

LuckyBoxManagerState& State() { return engine::Runtime::Current().State<LuckyBoxManagerState>(); }

// The save value bound to the queue key. StoreQueue and GrantStoredQueue both pass it on, so
// writing and reading use the same one.
Vorn::Save::SaveValueString* KeptQueue(const LuckyBoxManager& boxes) {
    return StoredValue<Vorn::Save::SaveValueString>(boxes, LuckyBoxManagerKeys, kQueueKey);
}

std::vector<int> IntsAt(TuningFile& file, const TuningFile::Json& json, std::string_view key,
                        const std::string& entry) {
    const TuningFile::Json& list = file.Array(json, key, entry);
    std::vector<int> values;
    for (std::size_t i = 0; i < list.size(); ++i) values.push_back(file.IntAt(list, i, entry));
    return values;
}

// A weight's position is its rune tier, so an entry that is no number still adds a 0 to keep the
// later weights in place. It also refuses the table.
std::vector<float> WeightsAt(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    std::vector<float> weights;
    for (const auto& weight : file.Array(json, "probabilities", entry)) {
        const std::optional<float> value = TuningFile::FloatOf(weight);
        if (!value || *value < 0)
            file.Refuse(entry, "\"probabilities\" holds something that is not a weight of 0 or more");
        weights.push_back(value.value_or(0.0f));
    }
    return weights;
}

LuckyBoxTemplate ReadTemplate(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    // Fields are read one after another without stopping at a problem, so one load can report
    // several for the same box.
    LuckyBoxTemplate box;
    box.tier = file.Enum<Tier>(json, "tier", entry, TierNames);
    box.sprite = file.String(json, "sprite", entry);
    box.format = IntsAt(file, json, "format", entry);
    box.probabilities = WeightsAt(file, json, entry);
    for (int count : box.format)
        if (count < 0) file.Refuse(entry, "\"format\" holds a row of fewer than 0 runes");
    // GetRunes draws Count() runes, so a box must hold at least one. A format of [3, 2] counts 5
    // and passes; an empty one or [0, 0] counts 0 and is refused.
    if (box.Count() <= 0) file.Refuse(entry, "\"format\" holds no rune");
    return box;
}

}  // namespace

LuckyBoxManager* LuckyBoxManager::Instance() {
    LuckyBoxManagerState& state = State();
    // The search runs only while no manager is remembered. Awake normally fills the reference
    // first, and a found manager is kept for later calls.
    if (!state.instance) state.instance = engine::FindObjectOfType<LuckyBoxManager>(true);
    return state.instance.Get();
}

void LuckyBoxManager::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<LuckyBoxManager>("LuckyBoxManager"), LuckyBoxManagerKeys);
}

std::vector<LuckyBoxTemplate> LuckyBoxManager::ReadTemplates(TuningFile& file) {
    std::vector<LuckyBoxTemplate> templates = file.ReadList<LuckyBoxTemplate>("boxes", ReadTemplate);
    if (file.LogProblems()) return templates;
    engine::Log::Error("LuckyBoxManager: " + file.Label() + " refused; no lucky box opens until it is mended");
    return {};
}

// Reads what GetQueueText writes. "1,x,2" gives 1 and 2 with one warning. Numbers are not checked
// against the tiers here; callers pass them through KnownTier.
std::vector<int> LuckyBoxManager::ParseTiers(std::string_view text) {
    std::vector<int> tiers;
    if (text.empty()) return tiers;
    for (std::string_view part : BoardRecords::Split(text, ',')) {
        if (const std::optional<int> tier = BoardRecords::ParseInt(part))
            tiers.push_back(*tier);
        else
            engine::Log::Warning("LuckyBoxManager: skipped the box tier \"" + std::string(part) +
                                 "\"; not a whole number");
    }
    return tiers;
}

// Copies the templates, so a later change to boxTemplates has no effect until this runs again.
// emplace leaves a key that is already there alone, which is why the order of boxTemplates matters
// when a tier occurs twice.
void LuckyBoxManager::BuildDictionary() {
    boxDictionary.clear();
    for (const LuckyBoxTemplate& box : boxTemplates) boxDictionary.emplace(box.tier, box);
}

// The pointer leads into boxDictionary and holds until BuildDictionary clears it; null when the
// tier has no template.
const LuckyBoxTemplate* LuckyBoxManager::Find(Tier tier) const {
    auto it = boxDictionary.find(tier);
    return it == boxDictionary.end() ? nullptr : &it->second;
}

// The lookup is the range check: a number is accepted only if a template carries it as its tier.
// `where` completes the warning, telling a requested box from a stored one.
std::optional<Tier> LuckyBoxManager::KnownTier(int index, std::string_view where) const {
    if (Find(static_cast<Tier>(index))) return static_cast<Tier>(index);
    engine::Log::Warning("LuckyBoxManager: skipped the box tier " + std::to_string(index) + " " + std::string(where) +
                         "; no box template holds it");
    return std::nullopt;
}

void LuckyBoxManager::Awake() {
    State().instance = this;
    // Templates already set on the object are kept; the table is read only when there are none.
    if (boxTemplates.empty()) {
        TuningFile file("LuckyBoxes");
        boxTemplates = ReadTemplates(file);
    }
    BuildDictionary();
}

// Runs after Awake, because granting the stored boxes looks their tiers up in boxDictionary.
void LuckyBoxManager::Start() { GrantStoredQueue(); }

std::vector<Rune> LuckyBoxManager::GetRunes(Tier tier) {
    std::vector<Rune> drawn;
    const LuckyBoxTemplate* box = Find(tier);
    RuneManager* inventory = RuneManager::Instance();
    // Without a template or an inventory nothing is drawn or saved, and the caller gets an empty
    // list.
    if (!box || !inventory) return drawn;
    for (int i = 0; i < box->Count(); ++i) {
        // The box's tier only selects the template; each rune's own tier is drawn from that
        // template's weights, and its effect from the indices of RuneEffectNames without weights.
        const Tier runeTier = box->GetRandomTier();
        const auto effect = static_cast<RuneEffect>(engine::Random::Range(0, static_cast<int>(RuneEffectNames.size())));
        drawn.emplace_back(effect, runeTier);
        inventory->AddRune(effect, runeTier);
    }
    // Saved after the loop, so a box of 5 runes costs one save instead of five.
    inventory->Save();
    return drawn;
}

// Adds to whatever is still waiting, then shows the front box. From an empty queue, "0,0,2" queues
// three boxes, shows the first and leaves "0,2" stored. If no tier is known and nothing waits, no
// box is shown.
void LuckyBoxManager::Setup(std::string_view tierIndices) {
    for (int index : ParseTiers(tierIndices))
        if (const std::optional<Tier> tier = KnownTier(index, "asked for")) boxQueue.push_back(*tier);
    if (!boxQueue.empty()) ShowNext();
}

// Each press moves on by one box; the screen closes only on the press that finds the queue empty.
void LuckyBoxManager::PressDone() {
    if (boxQueue.empty()) {
        CloseMenu();
        return;
    }
    ShowNext();
}

// The queue must not be empty, since front() on an empty deque is undefined; both callers check
// first.
void LuckyBoxManager::ShowNext() {
    const Tier next = boxQueue.front();
    boxQueue.pop_front();
    OpenMenu(next);
    // Stored after OpenMenu, which has by then put the box's runes into the inventory, so a box
    // leaves the stored queue only after its runes were granted.
    StoreQueue();
}

// Front box first, so the order survives storing; tiers 0, 0 and 2 give "0,0,2" and an empty queue
// gives an empty text.
std::string LuckyBoxManager::GetQueueText() const {
    std::string text;
    for (Tier tier : boxQueue) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(tier));
    }
    return text;
}

void LuckyBoxManager::StoreQueue() { SaveManager::SetString(kQueueKey, GetQueueText(), KeptQueue(*this)); }

// Boxes left waiting when the game stopped: their runes go straight into the inventory.
void LuckyBoxManager::GrantStoredQueue() {
    const std::string stored = SaveManager::GetString(kQueueKey, "", KeptQueue(*this));
    // The runes are granted without opening the box screen, so the returned list is not used.
    for (int index : ParseTiers(stored))
        if (const std::optional<Tier> tier = KnownTier(index, "in the stored queue")) GetRunes(*tier);
    boxQueue.clear();
    // Writes the emptied queue back; without this the same boxes would be granted again at the
    // next start.
    StoreQueue();
}
