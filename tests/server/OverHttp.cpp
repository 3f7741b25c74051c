/*
 * Each call of the returned function opens a new client, posts one request to this machine and
 * returns the body, so calls share no connection, only the settings captured by copy.
 */
#include "server/OverHttp.h"

#include "server/HttpFront.h"

#include <httplib.h>

namespace server {

Transport overHttp(int port, const std::string& certificateFile, std::chrono::seconds patience) {
    return [=](const std::string& request) {
        httplib::Client client((certificateFile.empty() ? "http://127.0.0.1:" : "https://localhost:") +
                               std::to_string(port));
        client.set_ca_cert_path(certificateFile);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(patience);
        client.set_read_timeout(patience);
        client.set_write_timeout(patience);
        const httplib::Result result = client.Post(HttpFront::PATH, request, "application/x-www-form-urlencoded");
        // The result is tested first because it holds no response when the exchange itself failed.
        if (!result || result->status != 200)
            throw ConnectionFailed("the server did not answer");
        return result->body;
    };
}

} // namespace server
