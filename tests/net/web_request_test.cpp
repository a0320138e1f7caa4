/*
 * Runs WebRequest against local servers with canned answers and checks the result it reports:
 * success flag, status, body and error text. Get starts a request, Finish waits until it is done,
 * and just then is the result read. The cases cover status codes, the body limit, timeouts,
 * refused connections and redirects, with the server's record of request lines showing what really
 * arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"

namespace {

using namespace std::chrono_literals;
using nettest::CannedAnswer;
using nettest::LocalHttpServer;
using platform::WebRequest;

// Waits for the worker; the bound only keeps a broken request from hanging the run.
const WebRequest::Result& Finish(const WebRequest& request) {
    // At least 1 ms for each of 10,000 rounds gives the request about ten seconds or more.
    for (int i = 0; i < 10'000 && !request.isDone(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(request.isDone()) << "the request never finished";
    // Callers keep the request in a local variable while they use this reference.
    return request.result();
}

// The short timeout makes the slow-server case fail quickly, and the body limit sits one byte
// below the oversized answer.
WebRequest::Limits SmallLimits() {
    WebRequest::Limits limits;
    limits.totalTimeout = 300ms;
    limits.maxBodyBytes = 1024;
    return limits;
}

TEST(WebRequestTest, AnswersCarryStatusAndBodyAndOnlyA2xxIsASuccess) {
    struct Case {
        int status;
        const char* body;
        bool ok;
        const char* expectedBody;
    };
    // An empty body with status 200 still counts as a success. For 404 and 500 the status is
    // reported but the body the server sent is dropped.
    for (const Case& c : {Case{200, "0.1", true, "0.1"}, Case{200, "", true, ""}, Case{204, "", true, ""},
                          Case{404, "missing", false, ""}, Case{500, "-1", false, ""}}) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // A fresh server for each case means its record must hold exactly one request line.
        LocalHttpServer server(CannedAnswer{c.status, c.body});
        const auto request = WebRequest::Get(server.Address() + "/version.txt");
        const auto& result = Finish(*request);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.expectedBody);
        EXPECT_EQ(result.error.empty(), c.ok);
        EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"GET /version.txt HTTP/1.1"});
    }
}

TEST(WebRequestTest, ABodyOverTheLimitFailsWhetherOrNotItsLengthIsAnnounced) {
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with length" : "without length");
        LocalHttpServer exact(CannedAnswer{200, std::string(1024, 'a'), 0ms, announced});
        // The limit is inclusive: 1024 bytes pass and 1025 fail. The temporary request lives until
        // the end of the statement, long enough for ok to be read.
        EXPECT_TRUE(Finish(*WebRequest::Get(exact.Address(), SmallLimits())).ok);

        // Without an announced length the excess shows up just as the bytes arrive, so the limit
        // must hold during the transfer and not merely against the header.
        LocalHttpServer over(CannedAnswer{200, std::string(1025, 'a'), 0ms, announced});
        const auto request = WebRequest::Get(over.Address(), SmallLimits());
        const auto& result = Finish(*request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.body, "");
        EXPECT_NE(result.error.find("larger than 1024"), std::string::npos) << result.error;
    }
}

TEST(WebRequestTest, ASlowServerARefusedConnectionAndForeignSchemesAreFailures) {
    // The delay far exceeds the 300 ms timeout. It does not hold up the test's end, because the
    // server's destructor wakes the waiting thread.
    LocalHttpServer slow(CannedAnswer{200, "0.1", 10s});
    nettest::RefusingPort refusing;
    // The first request is plain HTTP and gets its answer; the failure has to come from not
    // following the redirect to a file address.
    LocalHttpServer redirecting(CannedAnswer{302, "", 0ms, true, "Location: file:///etc/hostname\r\n"});
    for (const std::string& address :
         {slow.Address(), refusing.Address(), std::string("file:///etc/hostname"), redirecting.Address()}) {
        SCOPED_TRACE(address);
        const auto request = WebRequest::Get(address, SmallLimits());
        const auto& result = Finish(*request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.body, "");
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(WebRequestTest, ARedirectWithinTheWebIsFollowed) {
    LocalHttpServer target(CannedAnswer{200, "0.1"});
    // The target is started first because its port is needed for the Location header.
    LocalHttpServer moved(CannedAnswer{301, "", 0ms, true, "Location: " + target.Address() + "/version.txt\r\n"});
    const auto request = WebRequest::Get(moved.Address() + "/version.txt");
    const auto& result = Finish(*request);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "0.1");
    // The target's own record shows that the redirect led to one real request with the right path.
    EXPECT_EQ(target.RequestLines(), std::vector<std::string>{"GET /version.txt HTTP/1.1"});
}

}  // namespace
