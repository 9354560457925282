/*
 * Runs the update check against a scripted platform instead of a real network. Each test sets what
 * the service answers, runs the check directly or through an UpdateJob, and then looks at the
 * recorded calls, the request text and the messages shown. The direct check returns the time to
 * record, or nothing if no check took place. The job writes that time into the settings field it
 * points to, until it is abandoned.
 */
#include "update_check_flow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "update_job.h"
#include "update_response.h"

namespace talvorn {
namespace {

constexpr int32_t kNow = 1800000000;
// 604800 seconds are 7 * 24 * 60 * 60, one week. This is the latest check time for which a new
// check is due.
constexpr int32_t kWeekAgo = kNow - 604800;

// A system whose network answers are scripted and whose calls are recorded.
class FakePlatform : public UpdatePlatform {
  public:
    bool connectSucceeds = true;
    std::deque<std::string> pieces;  // received in order; then the service closes
    bool errorAfterPieces = false;   // end with a receive error instead of a close
    bool endlessStream = false;      // a service that never stops sending

    int connects = 0;
    int disconnects = 0;
    int receives = 0;
    std::string sent;
    UpdateEndpoint connectedTo;
    std::vector<std::u16string> shown;
    const int32_t* watched = nullptr;  // a settings field, read when a message is shown
    std::optional<int32_t> watchedAtShow;

    int32_t currentTime() override { return kNow; }
    std::optional<uint32_t> volumeSerial() override { return 3735928559u; }
    std::optional<WindowsVersion> windowsVersion() override { return WindowsVersion{10, 0, true}; }
    bool connect(const UpdateEndpoint& endpoint) override {
        ++connects;
        connectedTo = endpoint;
        return connectSucceeds;
    }
    bool send(std::string_view request) override {
        sent += request;
        return true;
    }
    std::ptrdiff_t receive(std::span<char> piece) override {
        ++receives;
        if (endlessStream) {
            std::memset(piece.data(), 'x', piece.size());
            return static_cast<std::ptrdiff_t>(piece.size());
        }
        // When the script runs out, 0 stands for a close by the service and -1 for a receive
        // error.
        if (pieces.empty()) return errorAfterPieces ? -1 : 0;
        std::string next = pieces.front();
        pieces.pop_front();
        std::memcpy(piece.data(), next.data(), next.size());
        return static_cast<std::ptrdiff_t>(next.size());
    }
    void disconnect() override { ++disconnects; }
    void showMessage(const std::u16string& text) override {
        shown.push_back(text);
        // Copies the field at the moment of the message, so a test can tell whether the time was
        // recorded before or after it.
        if (watched != nullptr) watchedAtShow = *watched;
    }
};

class UpdateCheckFlow : public testing::Test {
  protected:
    FakePlatform platform;
    UpdateEndpoint endpoint{"update.talvorn.example", 80};

    std::optional<int32_t> run(int32_t lastCheckedOn = kWeekAgo) {
        return runUpdateCheck(platform, lastCheckedOn, u"01030206", endpoint);
    }
};

TEST_F(UpdateCheckFlow, NotDueMeansNoTraffic) {
    // One second short of a week, so the check must end before it connects.
    EXPECT_EQ(run(kWeekAgo + 1), std::nullopt);
    EXPECT_EQ(platform.connects, 0);
    EXPECT_TRUE(platform.sent.empty());
}

TEST_F(UpdateCheckFlow, SuccessShowsBodyAndRecordsTheTime) {
    // The blank line that ends the header is split over two pieces, and so is the body. The check
    // passes only if the pieces are joined before the answer is read.
    platform.pieces = {"HTTP/1.1 200 OK\r\n", "\r\nA new version ", "is available."};
    EXPECT_EQ(run(), kNow);
    EXPECT_EQ(platform.sent,
              "GET /check-update?p=1&s=01030206&l1=3735928559&l2=1000 HTTP/1.1\r\n"
              "Host: update.talvorn.example\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0], u"A new version is available.");
    EXPECT_EQ(platform.disconnects, 1);
}

TEST_F(UpdateCheckFlow, AnswersWithoutSuccessStillRecordTheTime) {
    // An error status, a success with an empty body, text that is not HTTP and an immediate close
    // all count as a finished check: the time is recorded and no message appears.
    for (std::string answer :
         {"HTTP/1.1 404 Not Found\r\n\r\nnope", "HTTP/1.1 200 OK\r\n\r\n", "garbage", ""}) {
        FakePlatform fresh;
        fresh.pieces = {answer};
        if (answer.empty()) fresh.pieces.clear();
        EXPECT_EQ(runUpdateCheck(fresh, kWeekAgo, u"0103", endpoint), kNow) << answer;
        EXPECT_TRUE(fresh.shown.empty()) << answer;
    }
}

// No time is returned, so the check stays due. There is also no disconnect, as no connection was
// made.
TEST_F(UpdateCheckFlow, FailedConnectLeavesTheTimeAndShowsNothing) {
    platform.connectSucceeds = false;
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(platform.connects, 1);
    EXPECT_TRUE(platform.sent.empty());
    EXPECT_EQ(platform.disconnects, 0);
    EXPECT_TRUE(platform.shown.empty());
}

// A broken connection is treated like a close: the text received up to then is still read and
// shown.
TEST_F(UpdateCheckFlow, ReceiveErrorEvaluatesWhatArrived) {
    platform.pieces = {"HTTP/1.1 200 OK\r\n\r\npartial"};
    platform.errorAfterPieces = true;
    EXPECT_EQ(run(), kNow);
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0], u"partial");
}

TEST_F(UpdateCheckFlow, EndlessServiceIsCutAtTheLimit) {
    platform.endlessStream = true;
    std::string response = receiveUpdateResponse(platform);
    EXPECT_EQ(response.size(), kUpdateResponseLimit);
    // Each receive fills the whole piece, so the number of calls is the limit divided by the piece
    // size. One more call would mean reading on after the limit.
    EXPECT_EQ(platform.receives, static_cast<int>(kUpdateResponseLimit / kUpdateReceivePiece));
}

TEST_F(UpdateCheckFlow, HostHeaderNamesTheOverriddenPort) {
    // The request to port 80 above has no port in its Host header, while any other port, such as
    // 48123 here, must be named.
    endpoint = {"127.0.0.1", 48123};
    run();
    EXPECT_EQ(platform.connectedTo.port, 48123);
    EXPECT_NE(platform.sent.find("\r\nHost: 127.0.0.1:48123\r\n"), std::string::npos);
}

TEST_F(UpdateCheckFlow, JobRecordsTheTimeInTheSettingsField) {
    int32_t lastUpdateCheckedOn = kWeekAgo;
    UpdateJob job(&lastUpdateCheckedOn, u"01030206");
    // A 404 shows no message, so this checks the recording by itself.
    platform.pieces = {"HTTP/1.1 404 Not Found\r\n\r\n"};
    runUpdateJob(job, platform, endpoint);
    EXPECT_EQ(lastUpdateCheckedOn, kNow);
    EXPECT_NE(platform.sent.find("s=01030206&"), std::string::npos);
}

TEST_F(UpdateCheckFlow, JobRecordsTheTimeBeforeTheMessageIsShown) {
    int32_t lastUpdateCheckedOn = kWeekAgo;
    UpdateJob job(&lastUpdateCheckedOn, u"0103");
    platform.pieces = {"HTTP/1.1 200 OK\r\n\r\nVersion 4.1 is out."};
    platform.watched = &lastUpdateCheckedOn;
    runUpdateJob(job, platform, endpoint);
    ASSERT_EQ(platform.shown.size(), 1u);
    // The field already holds the new time while the message is being shown, so the record does
    // not depend on the message being closed.
    EXPECT_EQ(platform.watchedAtShow, kNow);
}

// Without a settings field there is no last check time to judge by, and the job must not even
// connect.
TEST_F(UpdateCheckFlow, JobWithoutSettingsDoesNothing) {
    UpdateJob job(nullptr, u"0103");
    runUpdateJob(job, platform, endpoint);
    EXPECT_EQ(platform.connects, 0);
}

// After abandon the job gives no time and ignores a late result. That lets the owner of the field
// go away while a check is still under way.
TEST_F(UpdateCheckFlow, AbandonedJobNeverTouchesTheSettingsAgain) {
    int32_t lastUpdateCheckedOn = kWeekAgo;
    UpdateJob job(&lastUpdateCheckedOn, u"0103");
    EXPECT_EQ(job.lastCheckedOn(), kWeekAgo);
    job.abandon();
    EXPECT_EQ(job.lastCheckedOn(), std::nullopt);
    job.recordCheckedOn(kNow);
    EXPECT_EQ(lastUpdateCheckedOn, kWeekAgo);
}

}  // namespace
}  // namespace talvorn
