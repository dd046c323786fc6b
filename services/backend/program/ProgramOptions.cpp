/*
 * Turns the command line into ProgramOptions or a sentence saying what is wrong with it. Parse
 * walks the arguments once: plain switches are set on the spot, while options with a value go
 * through a table of setters that check the text and store it. The first problem ends the walk.
 * Rules that span several options wait for Problem at the end, so the order of the arguments
 * doesn't matter to them.
 */
#include "services/backend/program/ProgramOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "services/backend/server/CallerAddress.h"
#include "services/backend/store/StoreAddress.h"

namespace services::backend {

namespace {

// Both bounds are inclusive. Empty text and numbers too large for long long fail through ec, and
// the ptr comparison refuses trailing characters, so "80x" is no number although 80 was read.
std::optional<long long> WholeNumber(const std::string& text, long long lowest, long long highest) {
    long long value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// "host:port" or "[v6]:port".
std::optional<std::string> SetListen(ProgramOptions& options, const std::string& text) {
    // The last colon splits, because an IPv6 host has colons of its own: "[::1]:8080" gives
    // "[::1]" and "8080".
    const std::size_t colon = text.rfind(':');
    // A colon in first place means an empty host, so ":8080" is refused too.
    if (colon == std::string::npos || colon == 0) return "--listen needs ADDR:PORT";
    std::string host = text.substr(0, colon);
    // Brackets only set the host apart from the port; the stored host is the bare address, "::1"
    // in the example above.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::optional<long long> port = WholeNumber(text.substr(colon + 1), 0, 65535);
    if (!port) return "--listen needs a port from 0 to 65535";
    // Stored only once both halves have passed, so a refused text leaves the options untouched.
    options.host = host;
    options.port = static_cast<int>(*port);
    return std::nullopt;
}

using Setter = std::function<std::optional<std::string>(ProgramOptions&, const std::string&)>;

// Built on the first call and shared afterwards. Returning a reference matters to Parse, which
// compares an iterator from one call with the end from another.
const std::map<std::string, Setter>& ValueOptions() {
    static const std::map<std::string, Setter> setters = {
        {"--listen", SetListen},
        {"--store",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             // The parsed address is dropped and only the text kept. Serve in main.cpp parses it
             // again and dereferences the result unchecked, so text that fails here must never be
             // stored.
             if (!StoreAddress::Parse(text)) return "--store needs sqlite:PATH or postgresql://...";
             options.store = text;
             return std::nullopt;
         }},
        {"--tls-cert",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             options.server.tlsCertificateFile = text;
             return std::nullopt;
         }},
        {"--tls-key",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             options.server.tlsKeyFile = text;
             return std::nullopt;
         }},
        {"--forwarded-for",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             options.server.forwardedForHeader = text;
             return std::nullopt;
         }},
        {"--ticket-lifetime",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             const std::optional<long long> seconds = WholeNumber(text, 1, 365LL * 24 * 3600);
             // The upper bound is 365 days in seconds.
             if (!seconds) return "--ticket-lifetime needs 1 to 31536000 seconds";
             // The model counts in milliseconds: 86400 seconds become 86400000.
             options.server.model.ticketLifetimeMs = *seconds * 1000;
             return std::nullopt;
         }},
        {"--threads",
         [](ProgramOptions& options, const std::string& text) -> std::optional<std::string> {
             const std::optional<long long> threads = WholeNumber(text, 1, 4096);
             if (!threads) return "--threads needs 1 to 4096";
             options.server.threads = static_cast<std::size_t>(*threads);
             return std::nullopt;
         }},
    };
    return setters;
}

}  // namespace

const char* ProgramOptions::Usage() {
    // The default address and store named here repeat the initialisers in ProgramOptions.h; change
    // them together.
    return "usage: forge_backend [options]\n"
           "  --listen ADDR:PORT         where to serve (default 127.0.0.1:8080; port 0 picks a free one)\n"
           "  --store sqlite:PATH        the SQLite file (default sqlite:forge-backend.sqlite)\n"
           "  --store postgresql://...   a PostgreSQL database that several servers may share\n"
           "  --tls-cert FILE --tls-key FILE\n"
           "                             serve https with this certificate chain and key\n"
           "  --plain-http-behind-proxy  allow plain HTTP away from loopback, behind a balancer that ends TLS\n"
           "  --forwarded-for HEADER     take callers' addresses from the balancer's header\n"
           "  --ticket-lifetime SECONDS  how long a sign-in's ticket lasts (default 86400)\n"
           "  --threads N                connections served at once (default 96)\n"
           "  --log-requests             one log line per request: method, path, status\n";
}

std::variant<ProgramOptions, std::string> ProgramOptions::Parse(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--log-requests") {
            options.server.logRequests = true;
        } else if (name == "--plain-http-behind-proxy") {
            options.plainHttpBehindProxy = true;
        } else if (auto setter = ValueOptions().find(name); setter != ValueOptions().end()) {
            // Tested before the index moves on, which keeps the read below inside the list.
            if (i + 1 == arguments.size()) return name + " needs a value";
            // The next argument is taken as the value whatever it looks like, so "--tls-cert
            // --help" names a file "--help". An option given twice keeps its last value.
            if (auto problem = setter->second(options, arguments[++i])) return *problem;
        } else {
            return "Unknown option " + name;
        }
    }
    if (auto problem = options.Problem()) return *problem;
    return options;
}

std::optional<std::string> ProgramOptions::Problem() const {
    // One file is enough to count as asking for TLS, so that half a pair is reported instead of
    // being served as plain HTTP.
    const bool tls = !server.tlsCertificateFile.empty() || !server.tlsKeyFile.empty();
    if (tls && (server.tlsCertificateFile.empty() || server.tlsKeyFile.empty()))
        return "--tls-cert and --tls-key go together";
    // "localhost" is a name, not an address, and is therefore compared as text.
    const bool loopback = CallerAddress::IsLoopback(host) || host == "localhost";
    if (!tls && !loopback && !plainHttpBehindProxy)
        return "Serving " + host + " needs --tls-cert and --tls-key (or --plain-http-behind-proxy)";
    return std::nullopt;
}

}  // namespace services::backend
