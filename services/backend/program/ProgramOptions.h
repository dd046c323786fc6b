#pragma once
// The command line of forge_backend:
//   --listen ADDR:PORT         where to serve (default 127.0.0.1:8080; port 0 picks a free one)
//   --store sqlite:PATH        the SQLite file (default sqlite:forge-backend.sqlite)
//   --store postgresql://...   a PostgreSQL database that several servers may share
//   --tls-cert FILE --tls-key FILE
//                              serve https with this certificate chain and key
//   --plain-http-behind-proxy  allow plain HTTP on an address other than loopback, for a load
//                              balancer that ends TLS itself
//   --forwarded-for HEADER     take callers' addresses from the balancer's header
//   --ticket-lifetime SECONDS  how long a sign-in's ticket lasts (default one day)
//   --threads N                connections served at once
//   --log-requests             one log line per request (method, path, status)

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/backend/server/ServerOptions.h"

namespace services::backend {

struct ProgramOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string store = "sqlite:forge-backend.sqlite";
    bool plainHttpBehindProxy = false;
    bool help = false;
    ServerOptions server;

    static const char* Usage();
    // The options, or what is wrong with the command line.
    static std::variant<ProgramOptions, std::string> Parse(const std::vector<std::string>& arguments);
    // What keeps these options from being served, if anything.
    std::optional<std::string> Problem() const;
};

}  // namespace services::backend
