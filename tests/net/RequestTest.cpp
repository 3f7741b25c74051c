/*
 * Checks the way of a request to the server and of its answer back. HacerPeticion::peticion puts a
 * text in the queue of the current engine::Http, here a RecordingHttp that answers only when told.
 * Utilidades::recibirDatos then judges an answer: it fills the bean, or raises an ErrorPeticion
 * with a cause and a text, and may renew the stored token on the way. The tests watch the token
 * and the log as closely as the result.
 */
#include "core/Constantes.h"
#include "core/Diccionario.h"
#include "core/Utilidades.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "net/ErrorPeticion.h"
#include "net/HacerPeticion.h"
#include "net/NetTest.h"
#include "net/Usuario.h"

#include <filesystem>

namespace kwizendor {
namespace {

using Cause = ErrorPeticion::Causa;

// Stands in for the network. It is never passed to peticion, so it has to exist before the first
// request is made.
struct RecordingHttp : engine::Http {
    void enqueue(engine::HttpRequest request, engine::HttpReceiver receiver) override {
        queue.emplace_back(std::move(request), std::move(receiver));
    }
    void sendNow(engine::HttpRequest, engine::HttpReceiver) override { ADD_FAILURE() << "a request jumped the queue"; }
    // Gives each request the same accepting answer, in the order of arrival. The queue is not
    // emptied, so a test can still inspect the requests; a second call would answer them again.
    void deliver() override {
        for (const auto& [request, receiver] : queue)
            receiver({.succeeded = true, .body = R"({"correcto":"true"})"});
    }

    std::vector<std::pair<engine::HttpRequest, engine::HttpReceiver>> queue;
};

class RequestTest : public NetTest {
protected:
    // The folder must exist before the file is written. The dictionary is static and outlives a
    // test, so it is emptied to keep texts loaded earlier from hiding this file.
    RequestTest() {
        std::filesystem::create_directory(folder.file("idiomas"));
        engine::Files::write(folder.file("idiomas/string_en.plist"),
                             "<plist><dict><key>old_token</key><string>Sign in again</string></dict></plist>");
        Utilidades::diccionario.vaciar();
    }

    static engine::HttpResponse answer(std::string body) { return {.succeeded = true, .body = std::move(body)}; }

    // Built from the base class's temporary folder, which exists by then, and ready before the
    // constructor body writes its file.
    engine::Files files{folder.path(), folder.path()};
    engine::Device device{engine::Locale()};
};

TEST_F(RequestTest, PostsInOrderAndLogsNothingOfTheText) {
    RecordingHttp http;
    Constantes::SERVER = "https://game.example/peticion.php";
    int answers = 0;
    HacerPeticion::peticion(Usuario().set("pass", "secret").serialize());
    // The receiver refers to a local variable under an endless lifetime, so deliver must run
    // before the test returns.
    HacerPeticion::peticion("second", {engine::Lifetime::forever(), [&](const auto&) { ++answers; }});
    http.deliver();

    ASSERT_EQ(http.queue.size(), 2U);
    const engine::HttpRequest& first = http.queue[0].first;
    EXPECT_EQ(first.url, "https://game.example/peticion.php");
    EXPECT_EQ(first.body, R"({"pass":"secret",)" + ENVELOPE);
    EXPECT_EQ(first.connectTimeout, engine::Seconds(20));
    EXPECT_EQ(first.readTimeout, engine::Seconds(30));
    EXPECT_EQ(http.queue[1].first.body, "second");
    EXPECT_EQ(answers, 1);
    // The first body contains a password and a token, yet each request logs only the same fixed
    // line.
    EXPECT_THAT(logged, ElementsAre("enviamos al servidor", "enviamos al servidor"));
}

TEST_F(RequestTest, AnAcceptedAnswerFillsTheBean) {
    const auto response = answer(R"({"correcto":"true","nombre":"Eva","token":"secret"})");
    Usuario bean;
    EXPECT_TRUE(Utilidades::recibirDatos(&response, bean));
    EXPECT_EQ(bean.getTexto("nombre"), "Eva");
    // An answer's plain "token" does not replace the stored one.
    EXPECT_EQ(storedToken(), "my-token");
    EXPECT_THAT(logged, ElementsAre("retorna true"));
}

TEST_F(RequestTest, EachFailureRaisesItsTextAndCause) {
    const std::string offline = "ERROR_CONEXION";
    const std::vector<std::string> unexplained = {"false", "excepcion ERROR_CONEXION"};
    // A missing response is passed as a null pointer. Only the exact text "true" accepts: the
    // boolean true and "TRUE" are both refusals. A message that is not a text falls back to
    // ERROR_CONEXION, "no {}" must come through with its braces intact, and "old_token" is looked
    // up in the dictionary file.
    const struct {
        std::optional<engine::HttpResponse> response;
        Cause cause;
        std::string text;
        std::vector<std::string> log;
    } cases[] = {
        {std::nullopt, Cause::SinRespuesta, offline, {"Error de conexión"}},
        {engine::HttpResponse{.body = R"({"correcto":"true","newToken":"x"})", .error = "timed out"},
         Cause::SinRespuesta,
         offline,
         {"response failed", "error buffer: timed out"}},
        {engine::HttpResponse{.error = "too long", .tooLong = true},
         Cause::Desmedida,
         offline,
         {"response failed", "error buffer: too long"}},
        {answer(""), Cause::SinRespuesta, offline, {}},
        {answer("<html>"), Cause::Ilegible, offline, unexplained},
        {answer(R"(["correcto"])"), Cause::Ilegible, offline, unexplained},
        {answer("{}"), Cause::Rechazada, offline, unexplained},
        {answer(R"({"correcto":true})"), Cause::Rechazada, offline, unexplained},
        {answer(R"({"correcto":"TRUE","mensaje":5})"), Cause::Rechazada, offline, unexplained},
        {answer(R"({"correcto":"false","mensaje":"no {}"})"), Cause::Rechazada, "no {}", {"false", "excepcion no {}"}},
        {answer(R"({"correcto":"false","mensaje":"old_token"})"), Cause::Rechazada, "Sign in again", {"false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response ? c.response->body : "no response");
        // The log is shared by all cases, so it is cleared to hold only the lines of this one.
        logged.clear();
        Usuario bean;
        try {
            Utilidades::recibirDatos(c.response ? &*c.response : nullptr, bean);
            ADD_FAILURE() << "nothing was raised";
        } catch (const ErrorPeticion& error) {
            EXPECT_EQ(error.what(), c.text);
            // An unreadable answer has no check of its own; for it all three predicates must be
            // false.
            EXPECT_EQ(error.sinRespuesta(), c.cause == Cause::SinRespuesta);
            EXPECT_EQ(error.desmedida(), c.cause == Cause::Desmedida);
            EXPECT_EQ(error.rechazada(), c.cause == Cause::Rechazada);
        }
        EXPECT_EQ(logged, c.log);
        // One failed response carries a newToken, which must not be stored, since the transfer did
        // not succeed.
        EXPECT_EQ(storedToken(), "my-token");
    }
}

TEST_F(RequestTest, WithRaisingOffOnlyAMissingAnswerRaises) {
    // The refusal comes back as false and its message is not raised, but with no answer at all the
    // call still throws.
    const auto refusal = answer(R"({"correcto":"false","mensaje":"old_token"})");
    Usuario bean;
    EXPECT_FALSE(Utilidades::recibirDatos(&refusal, bean, false));
    EXPECT_THAT(logged, ElementsAre("false", "retorna false"));
    EXPECT_THROW(Utilidades::recibirDatos(nullptr, bean, false), ErrorPeticion);
}

TEST_F(RequestTest, OnlyAnAnswerJustReceivedRenewsTheToken) {
    // Parsing alone does not store a newToken; only recibirDatos does.
    auto bean = read<Usuario>(R"({"newToken":"from-elsewhere"})");
    EXPECT_EQ(storedToken(), "my-token");

    for (const char* body : {"not JSON", R"({"correcto":"true","newToken":5})"}) {
        const auto response = answer(body);
        Utilidades::recibirDatos(&response, bean, false);
        EXPECT_EQ(storedToken(), "my-token") << body;
    }

    // Even a refusal renews the token, so it must be stored before the exception leaves the call.
    // The next request then already ends with the new one.
    const auto refusal = answer(R"({"correcto":"false","mensaje":"no","newToken":"renewed"})");
    EXPECT_THROW(Utilidades::recibirDatos(&refusal, bean), ErrorPeticion);
    EXPECT_EQ(storedToken(), "renewed");
    EXPECT_THAT(Usuario().serialize(), testing::EndsWith(R"("token":"renewed"})"));
}

} // namespace
} // namespace kwizendor
