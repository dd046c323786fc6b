// The account rules over both stores: the same cases run on SQLite and on PostgreSQL.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "services/backend/model/AccountModel.h"
#include "support/services/backend/ScratchStore.h"

namespace {

using namespace services::backend;
using testing_support::ScratchStore;
using testing_support::StoreKind;

// The parameter selects the store, so each test body runs once per kind of store with a fixture of
// its own.
class AccountModelTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, which matters because store and
        // model are still null at this point.
        if (!scratch.Available()) GTEST_SKIP() << scratch.SkipReason();
        store = scratch.Open();
        ModelSettings settings;
        // The model takes its time from the fixture, so a test moves the clock by adding to now
        // instead of sleeping. The lambda holds this, so the model must not outlive the fixture.
        settings.nowMs = [this] { return now.load(); };
        model = std::make_unique<AccountModel>(*store, settings);
    }

    // Asks for an account to be created if none exists, yet an id that is already known signs in
    // to its existing account; the ticket test relies on that to renew a ticket.
    SignInResult SignInNew(LinkKind kind, const std::string& id) {
        auto result = model->SignIn({kind, id, "Desktop", true});
        EXPECT_TRUE(result.Ok()) << (result ? "" : result.Error().message);
        return result.Value();
    }
    // The two flags ask for the account info and for the user data; only the first is wanted here.
    AccountInfo Ids(const std::string& playerId) {
        auto info = model->GetCombinedInfo(playerId, true, false);
        EXPECT_TRUE(info.Ok());
        return *info.Value().accountInfo;
    }
    // Reads the link straight from the store, so a test can check an id even when the model
    // refuses it.
    std::optional<std::string> OwnerOf(LinkKind kind, const std::string& id) {
        std::optional<std::string> owner;
        store->Read([&](StoreTransaction& tx) { owner = tx.FindOwner(kind, id); });
        return owner;
    }

    // Order matters: destruction runs backwards, so the model goes before the store it was given,
    // and the store before the scratch it was opened from.
    ScratchStore scratch{GetParam()};
    std::unique_ptr<SqlStore> store;
    std::unique_ptr<AccountModel> model;
    // Milliseconds. Atomic because the racing sign-ins may read it from several threads; the user
    // data test expects this exact start value in its timestamps.
    std::atomic<std::int64_t> now = 1'700'000'000'000;
};

TEST_P(AccountModelTest, SignInCreatesAnAccountOnlyWhenAsked) {
    auto missing = model->SignIn({LinkKind::Device, "d1", "Desktop", false});
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().code, ErrorCode::AccountNotFound);
    // The refused sign-in must not leave a link behind.
    EXPECT_FALSE(OwnerOf(LinkKind::Device, "d1"));

    const SignInResult created = SignInNew(LinkKind::Device, "d1");
    EXPECT_TRUE(created.newlyCreated);
    EXPECT_EQ(created.playerId.size(), 16u);
    // The create flag is set again, but the id already has an owner, so the same account comes
    // back with a new ticket.
    auto again = model->SignIn({LinkKind::Device, "d1", "Desktop", true});
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Value().newlyCreated);
    EXPECT_EQ(again.Value().playerId, created.playerId);
    EXPECT_NE(again.Value().ticket, created.ticket);
    EXPECT_EQ(Ids(created.playerId).deviceId, "d1");
}

TEST_P(AccountModelTest, TicketsNameTheirPlayerUntilTheyExpire) {
    const SignInResult signedIn = SignInNew(LinkKind::Custom, "c1");
    EXPECT_EQ(signedIn.ticket.size(), 64u);
    ASSERT_TRUE(model->Authenticate(signedIn.ticket).Ok());
    EXPECT_EQ(model->Authenticate(signedIn.ticket).Value(), signedIn.playerId);

    // Has the right length but was never issued. With the short, overlong and empty ones below, it
    // must be reported as invalid and not as expired.
    const std::string unknown(64, 'A');
    for (const std::string& bad : {unknown, std::string("short"), signedIn.ticket + "0", std::string()})
        EXPECT_EQ(model->Authenticate(bad).Error().code, ErrorCode::TicketInvalid) << bad;

    // Tests both sides of the limit: one millisecond before the full lifetime the ticket still
    // works, and at exactly the full lifetime it has expired.
    now += model->Settings().ticketLifetimeMs - 1;
    EXPECT_TRUE(model->Authenticate(signedIn.ticket).Ok());
    now += 1;
    EXPECT_EQ(model->Authenticate(signedIn.ticket).Error().code, ErrorCode::TicketExpired);
    const SignInResult renewed = SignInNew(LinkKind::Custom, "c1");
    EXPECT_EQ(model->Authenticate(renewed.ticket).Value(), signedIn.playerId);
}

// Account A holds device "dA"; account B holds device "dB" and custom id "cB".
struct LinkCase {
    const char* name;
    LinkKind kind;
    const char* id;
    bool force;
    // Empty when the link is expected to succeed.
    std::optional<ErrorCode> refusal;
    // The ids each account must hold afterwards, with an empty value for a kind it must not have.
    std::optional<std::string> deviceOfA, customOfA, deviceOfB, customOfB;
};

TEST_P(AccountModelTest, LinksKeepOneIdPerKindAndOneAccountPerId) {
    const LinkCase cases[] = {
        {"same id again", LinkKind::Device, "dA", false, std::nullopt, "dA", std::nullopt, "dB", "cB"},
        {"new custom id", LinkKind::Custom, "cA", false, std::nullopt, "dA", "cA", "dB", "cB"},
        {"second device", LinkKind::Device, "dNew", false, ErrorCode::DeviceIdLinkedElsewhere, "dA", std::nullopt, "dB",
         "cB"},
        {"other's device", LinkKind::Device, "dB", false, ErrorCode::DeviceIdLinkedElsewhere, "dA", std::nullopt, "dB",
         "cB"},
        {"other's custom", LinkKind::Custom, "cB", false, ErrorCode::CustomIdLinkedElsewhere, "dA", std::nullopt, "dB",
         "cB"},
        {"forced second device", LinkKind::Device, "dNew", true, std::nullopt, "dNew", std::nullopt, "dB", "cB"},
        {"forced other's device", LinkKind::Device, "dB", true, std::nullopt, "dB", std::nullopt, std::nullopt, "cB"},
        {"forced other's custom", LinkKind::Custom, "cB", true, std::nullopt, "dA", "cB", "dB", std::nullopt},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store, so the row's index is added to every id to keep them apart.
        // Row 6, the forced other's device, works with dA6, dB6 and cB6: A ends with dB6, and B
        // keeps only cB6.
        const std::string tag = std::to_string(&c - cases);
        // Gives the expected ids the same suffix and leaves an empty expectation empty.
        auto rename = [&](const std::optional<std::string>& id) {
            return id ? std::optional<std::string>(*id + tag) : std::nullopt;
        };
        const std::string a = SignInNew(LinkKind::Device, "dA" + tag).playerId;
        const std::string b = SignInNew(LinkKind::Device, "dB" + tag).playerId;
        // A sign-in brings in one id only, so B gets its second one through Link.
        ASSERT_TRUE(model->Link(b, {LinkKind::Custom, "cB" + tag, false}).Ok());

        auto linked = model->Link(a, {c.kind, c.id + tag, c.force});
        EXPECT_EQ(linked.Ok(), !c.refusal);
        if (c.refusal && !linked.Ok()) {
            EXPECT_EQ(linked.Error().code, *c.refusal);
        }
        // All four ids are checked after refusals too, since a refused link must change neither
        // account.
        EXPECT_EQ(Ids(a).deviceId, rename(c.deviceOfA));
        EXPECT_EQ(Ids(a).customId, rename(c.customOfA));
        EXPECT_EQ(Ids(b).deviceId, rename(c.deviceOfB));
        EXPECT_EQ(Ids(b).customId, rename(c.customOfB));
        if (c.force && c.kind == LinkKind::Device && std::string(c.id) == "dNew") {
            EXPECT_FALSE(OwnerOf(LinkKind::Device, "dA" + tag)) << "the replaced id is free again";
        }
    }
}

TEST_P(AccountModelTest, WritesCountVersionsAndStayWithTheirOwner) {
    const std::string a = SignInNew(LinkKind::Device, "dA").playerId;
    const std::string b = SignInNew(LinkKind::Device, "dB").playerId;
    // The first argument is the player who asks and the second the one whose data is meant; the
    // refusals below pass b and a.
    auto first = model->UpdateUserData(a, a, {{"SaveState", "one"}, {"Other", "x"}});
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Value().at("SaveState"), 1);
    // Moves the clock so that the time of the second write differs from that of the first.
    now += 5;
    auto second = model->UpdateUserData(a, a, {{"SaveState", "two"}});
    EXPECT_EQ(second.Value().at("SaveState"), 2);

    const auto data = model->GetUserData(a, a).Value();
    ASSERT_EQ(data.size(), 2u);
    // Entries come back ordered by key. Other was not part of the second update, so it keeps
    // version 1 and its first timestamp, while SaveState moves to version 2 and a time 5 ms later.
    EXPECT_EQ(data[0], (UserDataEntry{"Other", "x", 1, 1'700'000'000'000}));
    EXPECT_EQ(data[1], (UserDataEntry{"SaveState", "two", 2, 1'700'000'000'005}));
    EXPECT_EQ(model->GetCombinedInfo(a, false, true).Value().userData, data);
    EXPECT_FALSE(model->GetCombinedInfo(a, false, true).Value().accountInfo);

    EXPECT_EQ(model->GetUserData(b, a).Error().code, ErrorCode::NotAllowed);
    EXPECT_EQ(model->UpdateUserData(b, a, {{"SaveState", "stolen"}}).Error().code, ErrorCode::NotAllowed);
    EXPECT_TRUE(model->GetUserData(b, b).Value().empty());
    // Equal to the copy taken before, so the refused write left values, versions and times alone.
    EXPECT_EQ(model->GetUserData(a, a).Value(), data);
}

TEST_P(AccountModelTest, BadUpdatesAreRefusedWholeAndChangeNothing) {
    const std::string a = SignInNew(LinkKind::Device, "dA").playerId;
    ASSERT_TRUE(model->UpdateUserData(a, a, {{"k", "before"}}).Ok());
    const std::size_t limit = model->Settings().maxValueBytes;
    // A value of exactly the limit is accepted; the first refusal below is one byte longer.
    EXPECT_TRUE(model->UpdateUserData(a, a, {{"big", std::string(limit, 'v')}}).Ok());

    // Except for the empty list, every update puts a valid change to k before the bad entry, so an
    // update applied halfway would be seen in k.
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, ErrorCode>> refusals = {
        {{{"k", "after"}, {"big", std::string(limit + 1, 'v')}}, ErrorCode::ValueTooLarge},
        {{{"k", "after"}, {"bad key'; DROP TABLE user_data; --", "x"}}, ErrorCode::InvalidRequest},
        {{{"k", "after"}, {"", "x"}}, ErrorCode::InvalidRequest},
        {{}, ErrorCode::InvalidRequest},
    };
    for (const auto& [values, code] : refusals) {
        auto refused = model->UpdateUserData(a, a, values);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().code, code);
    }
    const auto data = model->GetUserData(a, a).Value();
    ASSERT_EQ(data.size(), 2u);
    // The keys are big and k, in that order, so k is the second entry; its version is still 1
    // because no refused update counted.
    EXPECT_EQ(data[1].key, "k");
    EXPECT_EQ(data[1].value, "before");
    EXPECT_EQ(data[1].version, 1);
}

TEST_P(AccountModelTest, MalformedIdsAreRefusedBeforeTheStore) {
    // Covers quotes, spaces, an id one character over the limit, an empty one, bytes outside ASCII
    // and a trailing line break.
    const std::string sqlLike[] = {
        "x' OR '1'='1", "'; DROP TABLE accounts; --", "a b", std::string(129, 'a'), "", "\xC3\xA9t\xC3\xA9", "id\n"};
    for (const std::string& id : sqlLike) {
        SCOPED_TRACE(id);
        EXPECT_EQ(model->SignIn({LinkKind::Device, id, "", true}).Error().code, ErrorCode::InvalidRequest);
        EXPECT_EQ(model->SignIn({LinkKind::Custom, id, "", true}).Error().code, ErrorCode::InvalidRequest);
        // Asks the store itself, to show that no link was made despite the create flag.
        EXPECT_FALSE(OwnerOf(LinkKind::Device, id));
    }
    // The device model text is checked as well: a control character in it refuses the sign-in even
    // though the id is valid.
    EXPECT_EQ(model->SignIn({LinkKind::Device, "ok", "bad\x01model", true}).Error().code, ErrorCode::InvalidRequest);
    // 128 characters is the longest id accepted; the list above holds one of 129.
    EXPECT_TRUE(model->SignIn({LinkKind::Device, std::string(128, 'a'), "", true}).Ok());
    EXPECT_TRUE(model->SignIn({LinkKind::Custom, "A-z_0.9:x", "", true}).Ok());
}

TEST_P(AccountModelTest, SaveCodesAreTakenOnceAndFoundInEitherCase) {
    EXPECT_TRUE(model->SubmitSaveCode("abcd1234", "0a0b").Ok());
    // Differs from the first code only in case, so it counts as the same code and is taken.
    EXPECT_EQ(model->SubmitSaveCode("ABCD1234", "ffff").Error().code, ErrorCode::SaveCodeTaken);
    EXPECT_TRUE(model->SubmitSaveCode("00000000", "").Ok());
    EXPECT_EQ(model->FindSaveCode("AbCd1234").Value(), "0a0b");
    EXPECT_EQ(model->FindSaveCode("00000000").Value(), "");
    // A well-formed code that nobody submitted is a success without a value, unlike a malformed
    // one, which is an error.
    EXPECT_EQ(model->FindSaveCode("12345678").Value(), std::nullopt);
    // A code is eight hexadecimal digits: these are too short, too long, made of letters outside A
    // to F, and eight characters of other text.
    for (const char* badCode : {"abc", "ABCD12345", "GHIJKLMN", "' OR 1=1"}) {
        EXPECT_EQ(model->SubmitSaveCode(badCode, "00").Error().code, ErrorCode::InvalidRequest) << badCode;
        EXPECT_EQ(model->FindSaveCode(badCode).Error().code, ErrorCode::InvalidRequest) << badCode;
    }
    // The content must be whole bytes in hexadecimal: g is no digit, and the three digits in the
    // next call leave half a byte.
    EXPECT_EQ(model->SubmitSaveCode("11111111", "0g").Error().code, ErrorCode::InvalidRequest);
    EXPECT_EQ(model->SubmitSaveCode("11111111", "abc").Error().code, ErrorCode::InvalidRequest);
    // Goes over by two digits, which keeps the length as even or odd as the limit itself, so the
    // size is what gets tested.
    EXPECT_EQ(model->SubmitSaveCode("11111111", std::string(model->Settings().maxValueBytes + 2, '0')).Error().code,
              ErrorCode::ValueTooLarge);
    // None of the refused submissions may have reserved the code.
    EXPECT_EQ(model->FindSaveCode("11111111").Value(), std::nullopt);
}

TEST_P(AccountModelTest, FeedbackTakesTheThreeFieldsItKnows) {
    EXPECT_TRUE(model->SubmitFeedback({"0123abcd", "5", "Grand jeu!", 0}).Ok());
    EXPECT_TRUE(model->SubmitFeedback({"0123abcd", "N/A", "", 0}).Ok());
    // The rating accepts 5 and N/A but not 6.
    EXPECT_EQ(model->SubmitFeedback({"0123abcd", "6", "", 0}).Error().code, ErrorCode::InvalidRequest);
    EXPECT_EQ(model->SubmitFeedback({"", "3", "", 0}).Error().code, ErrorCode::InvalidRequest);
    EXPECT_EQ(model->SubmitFeedback({"d", "3", std::string(model->Settings().maxValueBytes + 1, 'c'), 0}).Error().code,
              ErrorCode::ValueTooLarge);
}

TEST_P(AccountModelTest, RacingSignInsOfOneNewIdMakeOneAccount) {
    constexpr int racers = 8;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed.
    std::vector<std::string> players(racers);
    std::vector<std::thread> threads;
    for (int i = 0; i < racers; ++i)
        threads.emplace_back([&, i] {
            auto result = model->SignIn({LinkKind::Device, "raced", "", true});
            if (result) players[i] = result.Value().playerId;
        });
    for (auto& thread : threads) thread.join();
    // A single failed sign-in leaves an empty string, which makes a second element and fails here.
    // If all of them failed, the owner check below would catch it.
    EXPECT_EQ(std::set<std::string>(players.begin(), players.end()).size(), 1u);
    EXPECT_EQ(OwnerOf(LinkKind::Device, "raced"), players[0]);
}

// Names each instance after its store, so a failure shows which one it ran on.
INSTANTIATE_TEST_SUITE_P(Stores, AccountModelTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return testing_support::StoreKindName(info.param); });

}  // namespace
