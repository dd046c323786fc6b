// No acknowledged write is lost: the program is killed (SIGKILL) at random moments while
// writers update their data, restarted over the same store, and every write it acknowledged
// must be there. A few short rounds per store.

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/JsonText.h"
#include "support/services/backend/ScratchStore.h"

namespace {

using nlohmann::json;
using testing_support::ScratchStore;
using testing_support::StoreKind;

// Without the variable the program is looked for below the current working directory.
std::string ProgramPath() {
    const char* binaryDir = std::getenv("FORGE_TEST_BINARY_DIR");
    return std::string(binaryDir ? binaryDir : ".") + "/services/backend/forge_backend";
}

// forge_backend in a child process, its address read from the line it prints.
class RunningProgram {
public:
    // The child sends its standard output into a pipe and then becomes the program. Port 0 lets
    // the system pick a free port, so the address is known only from what the program prints. If
    // the pipe cannot be made, the address stays empty.
    explicit RunningProgram(const std::string& store) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string program = ProgramPath();
            ::execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--store", store.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has closed its own writing end, so a child that exits early ends the read at
        // once instead of using up the whole timeout.
        url = ReadAddress(out[0]);
        ::close(out[0]);
    }
    ~RunningProgram() { Kill(); }

    const std::string& Url() const { return url; }
    // Waits for the child after the signal, so the process is gone before another one opens the
    // same store. Calling it twice does no harm: the pid is reset to -1, and the check above the
    // signal matters because kill with -1 would address every process it may signal.
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    static std::string ReadAddress(int fd) {
        std::string text;
        constexpr std::string_view marker = "listening on ";
        pollfd wait{fd, POLLIN, 0};
        // A pipe can deliver the line in pieces, so reading goes on until a line break, the end of
        // the output or 20 seconds without any.
        while (text.find('\n') == std::string::npos && ::poll(&wait, 1, 20'000) > 0) {
            char buffer[256];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t at = text.find(marker);
        if (at == std::string::npos) return {};
        const std::size_t end = text.find('\n', at);
        // If the output ended without a line break, end is npos and substr simply takes the rest
        // of the text.
        return text.substr(at + marker.size(), end - at - marker.size());
    }

    pid_t pid = -1;
    std::string url;
};

// Lives across the rounds, so what was acknowledged before a kill can be compared with the store
// after the restart.
struct Writer {
    std::string ticket;
    std::string player;
    long acknowledged = 0;  // the last value the server answered 200 for
    // The number being written or to be written next; it advances only after an answer.
    long next = 1;
};

std::optional<json> Call(httplib::Client& client, const std::string& method, const std::string& path,
                         const std::string& ticket, const std::string& body = {}) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    const auto reply = method == "GET" ? client.Get(path.c_str(), headers)
                                       : client.Post(path.c_str(), headers, body, "application/json");
    // No reply and any status other than 200 look the same to the caller, which is how a killed
    // server ends the writing loop.
    if (!reply || reply->status != 200) return std::nullopt;
    return testing_support::ParseJsonOrDiscarded(reply->body);
}

// Writes until the server stops answering.
void WriteUntilKilled(const std::string& url, Writer& writer) {
    httplib::Client client(url);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    for (;; ++writer.next) {
        const json body = {{"userData", {{"counter", std::to_string(writer.next)}, {"pad", std::string(2048, 'p')}}}};
        if (!Call(client, "POST", "/v1/players/" + writer.player + "/data", writer.ticket,
                  testing_support::JsonText(body)))
            return;
        // Set only after the reply has arrived. A kill before that leaves the number
        // unacknowledged, although the store may already hold it.
        writer.acknowledged = writer.next;
    }
}

class ForgeBackendKillTest : public ::testing::TestWithParam<StoreKind> {};

TEST_P(ForgeBackendKillTest, AcknowledgedWritesSurviveKills) {
    // Created once, outside the rounds, so each restarted program opens the same store.
    ScratchStore scratch(GetParam());
    if (!scratch.Available()) GTEST_SKIP() << scratch.SkipReason();
    constexpr int rounds = 3;
    constexpr int writerCount = 4;
    std::vector<Writer> writers(writerCount);
    std::mt19937 random(std::random_device{}());

    for (int round = 0; round < rounds; ++round) {
        RunningProgram program(scratch.Address());
        ASSERT_FALSE(program.Url().empty()) << "forge_backend did not start: " << ProgramPath();
        httplib::Client client(program.Url());
        for (int i = 0; i < writerCount; ++i) {
            Writer& writer = writers[i];
            // Accounts are created in the first round only. Later rounds reuse those tickets, so a
            // lost ticket would show up as a failed read.
            if (round == 0) {
                const json body = {{"kind", "device"}, {"id", "kill-" + std::to_string(i)}, {"createAccount", true}};
                const auto signedIn = Call(client, "POST", "/v1/sign-in", "", testing_support::JsonText(body));
                ASSERT_TRUE(signedIn);
                writer.ticket = (*signedIn)["ticket"];
                writer.player = (*signedIn)["playerId"];
                continue;
            }
            // Every write acknowledged before the last kill is there (the ticket too).
            const auto data = Call(client, "GET", "/v1/players/" + writer.player + "/data", writer.ticket);
            ASSERT_TRUE(data) << "round " << round;
            const long stored = std::stol((*data)["userData"]["counter"]["value"].get<std::string>());
            EXPECT_GE(stored, writer.acknowledged) << "writer " << i << ", round " << round;
            // A writer sends nothing new until it has an answer, so one write may be stored
            // without its reply: with 7 acknowledged, finding 7 or 8 is right.
            EXPECT_LE(stored, writer.acknowledged + 1) << "writer " << i << ", round " << round;
            // Continues from what the store holds, which may be the write whose answer was lost.
            writer.next = stored + 1;
        }
        std::vector<std::thread> threads;
        // std::ref is needed because a thread copies its arguments, and the counts must end up in
        // the shared vector, which keeps its size.
        for (Writer& writer : writers) threads.emplace_back(WriteUntilKilled, program.Url(), std::ref(writer));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 600)(random)));
        // Comes before the joins because a writer returns only once a call fails.
        program.Kill();
        for (auto& thread : threads) thread.join();
    }
    // One more start, to check what was acknowledged before the final kill.
    RunningProgram last(scratch.Address());
    httplib::Client client(last.Url());
    for (const Writer& writer : writers) {
        // Without a single acknowledged write the comparison below would prove nothing.
        EXPECT_GT(writer.acknowledged, 0) << "the load wrote nothing";
        const auto data = Call(client, "GET", "/v1/players/" + writer.player + "/data", writer.ticket);
        ASSERT_TRUE(data);
        EXPECT_GE(std::stol((*data)["userData"]["counter"]["value"].get<std::string>()), writer.acknowledged);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ForgeBackendKillTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return testing_support::StoreKindName(info.param); });

}  // namespace
