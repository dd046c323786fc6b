#pragma once
// Adds routes to the HTTP server, each behind the server's guard (counting the requests in
// flight, refusing new ones while the server stops, answering an exception with JSON).

#include <httplib.h>

#include <functional>
#include <string>

namespace services::backend {

class RouteTable {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using Guard = std::function<Handler(Handler)>;

    RouteTable(httplib::Server& server, Guard guard) : server(server), guard(std::move(guard)) {}

    void Get(const std::string& pattern, Handler handler) { server.Get(pattern, guard(std::move(handler))); }
    void Post(const std::string& pattern, Handler handler) { server.Post(pattern, guard(std::move(handler))); }

private:
    httplib::Server& server;
    Guard guard;
};

}  // namespace services::backend
