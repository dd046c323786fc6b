// The in-process form, and how every server stops: the requests being answered are answered.

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <future>

#include "services/backend/server/EmbeddedBackend.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace services::backend;

// A store whose writes wait at a gate the test opens.
class GatedStore final : public AccountStore {
public:
    // Keeps only a reference, so the inner store must outlive this one.
    explicit GatedStore(AccountStore& inner) : inner(inner) {}

    void Read(const Work& work) override { inner.Read(work); }
    // Announces that a write has arrived, then blocks its thread until Open() is called. The gate
    // stays open afterwards, so later writes pass straight through.
    void Write(const Work& work) override {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        // The gate's mutex is released before the real write, so a slow write does not hold up the
        // gate's other methods.
        lock.unlock();
        inner.Write(work);
    }
    void WaitUntilEntered() {
        std::unique_lock lock(mutex);
        // The flag is tested as well as the signal, so a write that arrived before this call is
        // not missed.
        changed.wait(lock, [this] { return entered; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }

private:
    AccountStore& inner;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
};

TEST(EmbeddedBackendTest, ServesPlainHttpOnLoopbackOverAStoreInItsFolder) {
    testing_support::TemporaryFolder folder;
    std::vector<std::string> log;
    // The log vector is declared before the backend and so outlives it. It is read only after
    // Stop().
    EmbeddedBackend backend(folder.Path() / "backend", [&](std::string_view line) { log.emplace_back(line); });
    EXPECT_TRUE(backend.BaseUrl().starts_with("http://127.0.0.1:")) << backend.BaseUrl();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "backend" / EmbeddedBackend::StoreFileName));

    httplib::Client client(backend.BaseUrl());
    const auto reply =
        client.Post("/v1/sign-in", R"({"kind":"device","id":"d1","createAccount":true})", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    backend.Stop();
    // With the server stopped there is no reply at all, so the result is empty and converts to
    // false.
    EXPECT_FALSE(httplib::Client(backend.BaseUrl()).Get("/api/ip/"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Backend stopped");
}

TEST(EmbeddedBackendTest, StopAnswersTheRequestBeingServedFirst) {
    testing_support::TemporaryFolder folder;
    SqliteStore inner(folder.Path() / "b.sqlite");
    GatedStore gated(inner);
    BackendServer server(gated, EmbeddedBackend::Options([](std::string_view) {}));
    ASSERT_TRUE(server.Start("127.0.0.1", 0));

    // The address is copied into the task, which answers 0 when no reply comes, a value that
    // cannot pass for a status.
    auto signIn = std::async(std::launch::async, [url = server.BaseUrl()] {
        httplib::Client client(url);
        client.set_read_timeout(30);
        const auto reply =
            client.Post("/v1/sign-in", R"({"kind":"device","id":"d1","createAccount":true})", "application/json");
        return reply ? reply->status : 0;
    });
    // The request must be inside the store before the server is stopped; otherwise Stop() could
    // come first and the sign-in would never be taken.
    gated.WaitUntilEntered();
    // Stop() runs on its own thread because it may wait for the held request. Called here
    // directly, it would keep this thread from reaching Open().
    auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
    gated.Open();
    stopped.get();
    // The sign-in gets its full answer even though the server has been told to stop.
    EXPECT_EQ(signIn.get(), 200);
}

}  // namespace
