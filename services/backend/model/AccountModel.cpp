/*
 * Checks requests, carries them out in a store transaction and turns the outcome into a value or a
 * ModelError. Rules that need no stored data are tested first, so a malformed request opens no
 * transaction. InStore carries a refusal out of the work and turns exceptions into
 * StoreUnavailable. The store may run the work more than once, so the lambdas reset or overwrite
 * the results they capture. Sign-in stores a ticket's digest, and Authenticate finds the ticket
 * again by hashing the text it is given.
 */
#include "services/backend/model/AccountModel.h"

#include <algorithm>

#include "services/backend/model/IdentifierRules.h"
#include "services/backend/model/SecureRandom.h"

namespace services::backend {

namespace {

ModelError Invalid(std::string message) { return {ErrorCode::InvalidRequest, std::move(message)}; }

std::optional<ModelError> CheckId(std::string_view what, std::string_view id) {
    if (auto reason = IdentifierRules::CheckId(what, id)) return Invalid(*reason);
    return std::nullopt;
}

// Links the id to the account; ids and the slot it takes are checked or cleared before.
std::optional<ModelError> LinkInStore(StoreTransaction& tx, const std::string& playerId, const LinkRequest& request) {
    const std::optional<std::string> owner = tx.FindOwner(request.kind, request.id);
    // An id the account already holds succeeds without a write, forced or not, so a client can
    // repeat its request.
    if (owner == playerId) return std::nullopt;
    const std::optional<std::string> held = tx.FindLink(playerId, request.kind);
    // Both conflicts are tested before the first write, so a refusal leaves nothing to undo.
    if (!request.forceLink && owner)
        return ModelError{LinkConflictCode(request.kind), "The id belongs to another account"};
    if (!request.forceLink && held)
        return ModelError{LinkConflictCode(request.kind), "The account holds another id of this kind"};
    // A forced link frees both sides before adding. If X belongs to account B and account A holds
    // Y, linking X to A takes X from B and Y from A, then adds X to A. B is left without an id of
    // this kind, and Y belongs to nobody.
    if (owner) tx.RemoveLink(request.kind, request.id);
    if (held) tx.RemoveLink(request.kind, *held);
    tx.AddLink(request.kind, request.id, playerId);
    return std::nullopt;
}

}  // namespace

AccountModel::AccountModel(AccountStore& store, ModelSettings settings) : store(store), settings(std::move(settings)) {}

// Runs `run(tx)` in a transaction; `run` returns an error to refuse (nothing it did is kept
// when it wrote nothing, which every refusal here ensures by checking first).
template <class Run>
std::optional<ModelError> AccountModel::InStore(bool write, Run&& run) {
    std::optional<ModelError> refusal;
    // The refusal is assigned anew on each run, so a retry that succeeds clears the refusal of the
    // run before it.
    auto work = [&](StoreTransaction& tx) { refusal = run(tx); };
    try {
        if (write)
            store.Write(work);
        else
            store.Read(work);
    } catch (const std::exception& failure) {
        // The exception's text goes only to the callback; the caller gets a fixed message.
        // Exceptions thrown by the work itself end here too, if the store lets them through.
        if (settings.onStoreFailure) settings.onStoreFailure(failure.what());
        return ModelError{ErrorCode::StoreUnavailable, "The store is unavailable; try again later"};
    }
    return refusal;
}

// Finds the account by the id or, when the request allows it, creates one and links the id, then
// issues a new ticket. All of it shares one transaction, so a failure can't leave an account
// without its link or ticket.
ModelResult<SignInResult> AccountModel::SignIn(const SignInRequest& request) {
    if (auto bad = CheckId(request.kind == LinkKind::Device ? "The device id" : "The custom id", request.id))
        return *bad;
    if (!IdentifierRules::IsDeviceModel(request.deviceModel))
        return Invalid("The device model is longer than 128 bytes or holds control characters");
    SignInResult result;
    // Read once outside the transaction, so that retried runs use the same time.
    const std::int64_t now = settings.nowMs();
    auto refusal = InStore(true, [&](StoreTransaction& tx) -> std::optional<ModelError> {
        // Without this reset, a run that created an account and was rolled back could leave
        // newlyCreated set, although the next run finds an account that another request has just
        // made.
        result = SignInResult{};
        if (auto owner = tx.FindOwner(request.kind, request.id)) {
            result.playerId = *owner;
        } else {
            if (!request.createAccount) return ModelError{ErrorCode::AccountNotFound, "No account has this id"};
            result.playerId = SecureRandom::Hex(PlayerIdBytes);
            result.newlyCreated = true;
            tx.CreateAccount(result.playerId, request.deviceModel, now);
            tx.AddLink(request.kind, request.id, result.playerId);
        }
        tx.RemoveExpiredTickets(result.playerId, now);
        result.ticket = SecureRandom::Hex(TicketBytes);
        result.ticketExpiresAtMs = now + settings.ticketLifetimeMs;
        // The store gets the SHA-256 of the ticket, while the plain text goes back to the caller
        // alone. A lost ticket therefore can't be read back from the store; the player signs in
        // again.
        tx.AddTicket(SecureRandom::Sha256Hex(result.ticket), {result.playerId, result.ticketExpiresAtMs});
        return std::nullopt;
    });
    if (refusal) return *refusal;
    return result;
}

ModelResult<std::string> AccountModel::Authenticate(std::string_view ticket) {
    // TicketBytes is 32, so a ticket is 64 hexadecimal characters. Other input is refused before
    // any hashing or store call.
    if (ticket.size() != TicketBytes * 2 || !IdentifierRules::IsHexText(ticket))
        return ModelError{ErrorCode::TicketInvalid, "The session ticket is not valid; sign in again"};
    std::optional<TicketRecord> found;
    // The digest covers the text exactly as given, so a ticket whose letters have changed case
    // isn't found.
    const std::string digest = SecureRandom::Sha256Hex(ticket);
    if (auto failed = InStore(false, [&](StoreTransaction& tx) -> std::optional<ModelError> {
            found = tx.FindTicket(digest);
            return std::nullopt;
        }))
        return *failed;
    if (!found) return ModelError{ErrorCode::TicketInvalid, "The session ticket is not valid; sign in again"};
    // The moment of expiry already counts as expired: a ticket issued at 1000 ms with a lifetime
    // of 500 ms passes at 1499 and is refused at 1500.
    if (found->expiresAtMs <= settings.nowMs())
        return ModelError{ErrorCode::TicketExpired, "The session ticket has expired; sign in again"};
    return found->playerId;
}

ModelResult<Done> AccountModel::Link(const std::string& playerId, const LinkRequest& request) {
    if (auto bad = CheckId(request.kind == LinkKind::Device ? "The device id" : "The custom id", request.id))
        return *bad;
    if (auto refusal = InStore(true, [&](StoreTransaction& tx) { return LinkInStore(tx, playerId, request); }))
        return *refusal;
    return Done{};
}

ModelResult<CombinedInfo> AccountModel::GetCombinedInfo(const std::string& playerId, bool withAccountInfo,
                                                        bool withUserData) {
    CombinedInfo info;
    auto refusal = InStore(false, [&](StoreTransaction& tx) -> std::optional<ModelError> {
        info = CombinedInfo{};
        // Tells an unknown account from one that merely has no ids or data to show.
        if (!tx.AccountExists(playerId)) return ModelError{ErrorCode::AccountNotFound, "No account has this id"};
        if (withAccountInfo)
            info.accountInfo =
                AccountInfo{playerId, tx.FindLink(playerId, LinkKind::Device), tx.FindLink(playerId, LinkKind::Custom)};
        // When not asked for, userData stays nullopt, which differs from an empty list.
        if (withUserData) info.userData = tx.ReadUserData(playerId);
        return std::nullopt;
    });
    if (refusal) return *refusal;
    return info;
}

ModelResult<std::vector<UserDataEntry>> AccountModel::GetUserData(const std::string& callerId,
                                                                  const std::string& playerId) {
    // The form is checked before ownership, so a malformed id gives InvalidRequest and a
    // well-formed foreign one NotAllowed.
    if (auto bad = CheckId("The player id", playerId)) return *bad;
    if (playerId != callerId) return ModelError{ErrorCode::NotAllowed, "A player may read only their own data"};
    std::vector<UserDataEntry> entries;
    if (auto refusal = InStore(false, [&](StoreTransaction& tx) -> std::optional<ModelError> {
            entries = tx.ReadUserData(playerId);
            return std::nullopt;
        }))
        return *refusal;
    return entries;
}

std::optional<ModelError> AccountModel::CheckValue(std::string_view what, std::string_view value) const {
    // The limit is inclusive and counts bytes, not characters, so a UTF-8 letter of two bytes
    // counts twice.
    if (value.size() <= settings.maxValueBytes) return std::nullopt;
    return ModelError{ErrorCode::ValueTooLarge,
                      std::string(what) + " is larger than " + std::to_string(settings.maxValueBytes) + " bytes"};
}

// Goes from checks on the whole request to those on each key and stops at the first failure. It
// finishes before the transaction opens, so one bad key refuses the entire update.
std::optional<ModelError> AccountModel::CheckUpdate(
    const std::string& callerId, const std::string& playerId,
    const std::vector<std::pair<std::string, std::string>>& values) const {
    if (auto bad = CheckId("The player id", playerId)) return bad;
    if (playerId != callerId) return ModelError{ErrorCode::NotAllowed, "A player may write only their own data"};
    if (values.empty()) return Invalid("The update holds no keys");
    if (values.size() > settings.maxKeysPerUpdate)
        return Invalid("The update holds more than " + std::to_string(settings.maxKeysPerUpdate) + " keys");
    for (const auto& [key, value] : values) {
        if (auto bad = CheckId("A data key", key)) return bad;
        if (auto big = CheckValue("The value of " + key, value)) return big;
    }
    return std::nullopt;
}

ModelResult<std::map<std::string, std::int64_t>> AccountModel::UpdateUserData(
    const std::string& callerId, const std::string& playerId,
    const std::vector<std::pair<std::string, std::string>>& values) {
    if (auto bad = CheckUpdate(callerId, playerId, values)) return *bad;
    std::map<std::string, std::int64_t> versions;
    const std::int64_t now = settings.nowMs();
    auto refusal = InStore(true, [&](StoreTransaction& tx) -> std::optional<ModelError> {
        versions.clear();
        // Writes follow the order of the list. A key given twice is written twice: the last value
        // stays, and the map reports the version returned by the second write.
        for (const auto& [key, value] : values) versions[key] = tx.WriteUserData(playerId, key, value, now);
        return std::nullopt;
    });
    if (refusal) return *refusal;
    return versions;
}

ModelResult<Done> AccountModel::SubmitSaveCode(std::string_view code, std::string_view saveHex) {
    if (!IdentifierRules::IsSaveCode(code)) return Invalid("The code must be 8 hexadecimal characters");
    if (auto big = CheckValue("The save", saveHex)) return *big;
    if (!IdentifierRules::IsHexText(saveHex)) return Invalid("The save must be hexadecimal text");
    // FindSaveCode folds its input the same way, so a save submitted under "ab12cd34" is also
    // found by "AB12CD34".
    const std::string upper = IdentifierRules::UpperCase(code);
    const std::string save(saveHex);
    const std::int64_t now = settings.nowMs();
    auto refusal = InStore(true, [&](StoreTransaction& tx) -> std::optional<ModelError> {
        if (tx.AddSaveCode(upper, save, now)) return std::nullopt;
        return ModelError{ErrorCode::SaveCodeTaken, "The code is taken; make a new one"};
    });
    if (refusal) return *refusal;
    return Done{};
}

ModelResult<std::optional<std::string>> AccountModel::FindSaveCode(std::string_view code) {
    if (!IdentifierRules::IsSaveCode(code)) return Invalid("The code must be 8 hexadecimal characters");
    const std::string upper = IdentifierRules::UpperCase(code);
    std::optional<std::string> save;
    if (auto refusal = InStore(false, [&](StoreTransaction& tx) -> std::optional<ModelError> {
            save = tx.FindSaveCode(upper);
            return std::nullopt;
        }))
        return *refusal;
    // An unknown code is a success with an empty optional, not an error.
    return save;
}

ModelResult<Done> AccountModel::SubmitFeedback(FeedbackEntry feedback) {
    if (auto bad = CheckId("The device id", feedback.deviceId)) return *bad;
    // Ratings are compared as exact text, so "05" and "n/a" are refused.
    static constexpr std::string_view ratings[] = {"1", "2", "3", "4", "5", "N/A"};
    if (std::find(std::begin(ratings), std::end(ratings), feedback.rating) == std::end(ratings))
        return Invalid("The rating must be 1 to 5 or N/A");
    if (auto big = CheckValue("The comment", feedback.comment)) return *big;
    // Replaces whatever time the caller filled in.
    feedback.receivedAtMs = settings.nowMs();
    if (auto refusal = InStore(true, [&](StoreTransaction& tx) -> std::optional<ModelError> {
            tx.AddFeedback(feedback);
            return std::nullopt;
        }))
        return *refusal;
    return Done{};
}

}  // namespace services::backend
