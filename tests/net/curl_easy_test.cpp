#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "net/LocalHttpServer.h"
#include "platform/net/CurlEasy.h"
#include "platform/net/WebDavClient.h"
#include "platform/net/WebRequest.h"

namespace {

// Each test runs in a process of its own under ctest, so this is libcurl's first use: many threads starting
// transfers at the same moment, through both clients and bare handles, start libcurl once between them.
TEST(CurlEasy, ManyThreadsStartingAtOnceStartLibcurlOnce) {
    nettest::LocalHttpServer server(nettest::CannedAnswer(200, "ok"));
    std::atomic<bool> go{false};
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            if (i % 3 == 0) {
                auto request = platform::WebRequest::Get(server.Address() + "/");
                while (!request->isDone()) std::this_thread::yield();
                if (request->result().ok) answered.fetch_add(1);
            } else if (i % 3 == 1) {
                if (platform::WebDavClient(server.Address() + "/", "", "", {}).Get("x").success()) answered.fetch_add(1);
            } else {
                if (platform::CurlEasy()) answered.fetch_add(1);
            }
        });
    }
    go.store(true);
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(answered.load(), 8);
    EXPECT_EQ(platform::CurlEasy::GlobalStarts(), 1);
}

}  // namespace
