// The rating popup: the stars' states, where one to five stars send the
// player, the escaping of the feedback mail, and rate-now without a star.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/game_object.h"
#include "engine/system_services.h"
#include "engine/ui/button.h"
#include "services/popup_rate.h"
#include "services/rate_manager.h"
#include "services/review_service.h"
#include "services_fixture.h"

namespace services {
namespace {

// Builds a new controller at each call, so the stars share none. The three names are the states
// the popup asks a star to play: "Star0" for a lit star, "Star1" for the chosen one and "Hide" for
// those after it.
engine::ControllerPtr StarStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Hide", "Star0", "Star1"}) {
        engine::AnimatorState state;
        state.name = name;
        state.clip.length = 1.0f;
        controller->AddState(std::move(state));
    }
    return controller;
}

// Puts a popup with five stars and a rate button into the world, with recorders in place of the
// link opener and the toast. The popup is owned by the world, so the pointer is valid only until
// TearDown.
class PopupRateTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        world->services().urlOpener = &urls;
        world->services().toast = &toast;
        engine::BuildScope scope(*world);
        engine::GameObject* object = world->CreateObject("rate");
        popup = object->AddComponent<PopupRate>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* star = world->CreateObject("star", &object->transform());
            star->AddComponent<engine::Animator>()->SetController(StarStates());
            // The order of pushing is the order of the stars: index 0 is star 1.
            popup->Stars.push_back(star);
        }
        popup->btnRate = world->CreateObject("ratenow", &object->transform());
        popup->btnRate->AddComponent<engine::Button>();
        popup->mail = "feedback@plumora.example";
        popup->storeUrl = "https://plumora.example/store";
    }
    // Counts from 0, while ClickRate counts from 1; after ClickRate(3) the chosen star is
    // StarState(2).
    std::string StarState(int i) const {
        return std::string(popup->Stars[static_cast<std::size_t>(i)]
                               ->GetComponent<engine::Animator>()
                               ->currentStateName());
    }

    engine::RecordingUrlOpener urls;
    engine::RecordingToast toast;
    PopupRate* popup = nullptr;
};

TEST_F(PopupRateTest, TheChosenStarPlaysItsOwnStateAfterTheLitOnes) {
    RunFrames(1);
    // The button is locked after the first frame and opens with the first choice of a star.
    EXPECT_FALSE(popup->btnRate->GetComponent<engine::Button>()->interactable);
    popup->ClickRate(3);
    EXPECT_TRUE(popup->btnRate->GetComponent<engine::Button>()->interactable);
    // For three stars, indexes 0 and 1 are lit, index 2 is the chosen one, and 3 and 4 stay
    // hidden.
    const char* third[] = {"Star0", "Star0", "Star1", "Hide", "Hide"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StarState(i), third[i]) << "star " << i + 1;
    // A second choice replaces the first: star 3 goes from "Star1" back to "Star0", and stars 4
    // and 5 leave "Hide".
    popup->ClickRate(5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(StarState(i), "Star0") << "star " << i + 1;
    EXPECT_EQ(StarState(4), "Star1");
}

TEST_F(PopupRateTest, FourStarsOpenOneFeedbackMailAndFiveTheStorePage) {
    RunFrames(1);
    popup->ClickRate(4);
    popup->OnClickRateNow();
    ASSERT_EQ(urls.opened.size(), 1u);
    // Subject and body are escaped, but the address and the separators of the link are not. The
    // question mark at the end of the body becomes %3f, so it can't be read as part of the link's
    // own syntax.
    EXPECT_EQ(urls.opened[0],
              "mailto:feedback@plumora.example?subject=Feedback%20about%20Plumora"
              "&body=Tell%20us%20the%20problems%20that%20you%20are%20facing%3f");
    popup->ClickRate(5);
    popup->OnClickRateNow();
    // The list still holds the mail of the first press, so the store page must be the one new
    // entry.
    ASSERT_EQ(urls.opened.size(), 2u);
    EXPECT_EQ(urls.opened[1], "https://plumora.example/store") << "five stars never mail";
    EXPECT_TRUE(toast.shown.empty());
}

TEST_F(PopupRateTest, TheFeedbackAddressIsEscapedInTheMailLink) {
    // A setting can hold anything: nothing of it may end the address early
    // or add fields to the link. Its '@' stays the separator.
    popup->mail = "team&co hello@plumora.example?cc=x";
    RunFrames(1);
    popup->ClickRate(2);
    popup->OnClickRateNow();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].substr(0, urls.opened[0].find("?subject=")),
              "mailto:team%26co%20hello@plumora.example%3fcc%3dx");
}

TEST_F(PopupRateTest, RateNowWithoutAStarAsksForOneAndOpensNothing) {
    RunFrames(1);
    // Calls the handler directly, past the locked button, so the handler itself has to refuse when
    // no star is chosen.
    popup->OnClickRateNow();
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_EQ(toast.shown, std::vector<std::string>{"Please choose number of star before!"});
}

// Hex digits are lower case and a space becomes %20, never a plus. Bytes outside ASCII are escaped
// singly: the two bytes c3 a9 of one accented letter give %c3%a9.
TEST(MyEscapeURLTest, EscapesLikeAFormAndSendsSpacesAsPercentTwenty) {
    const std::pair<std::string, std::string> cases[] = {
        {"Tell us the problems that you are facing?",
         "Tell%20us%20the%20problems%20that%20you%20are%20facing%3f"},
        {"a+b", "a%2bb"},  // a plus of the text stays a plus
        {"@&;:<=>?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3d%3e%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"keep-_.~*()AZaz09", "keep-_.~*()AZaz09"},
        {"caf\xc3\xa9 \xe2\x9c\x93", "caf%c3%a9%20%e2%9c%93"},  // UTF-8 bytes one by one
        {"line\nend\t\x7f", "line%0aend%09%7f"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(PopupRate::MyEscapeURL(text), escaped);
}

TEST(RateManagerTest, AFailedReviewRequestLaunchesNothing) {
    class Review final : public ReviewService {
    public:
        void RequestReviewFlow(std::function<void(int, const ReviewInfo&)> done) override {
            // The answer comes before RequestReviewFlow returns, so the test can count launches
            // right after RequestReviews.
            done(code, ReviewInfo{"page"});
        }
        void LaunchReviewFlow(const ReviewInfo& info) override {
            // Counts only when the info given to the callback is the one that comes back for the
            // launch.
            if (info.storeUrl == "page") ++launches;
        }
        int code = 0;
        int launches = 0;
    } review;
    engine::World world;
    engine::BuildScope scope(world);
    auto* manager = world.CreateObject("rate")->AddComponent<RateManager>();
    manager->RequestReviews();  // no service: nothing asked, nothing raised
    manager->review = &review;
    // The failing code comes first because the counter is not reset: it must still be 0 after code
    // 3 and reach 1 after code 0.
    for (const auto& [code, launches] : {std::pair{3, 0}, std::pair{0, 1}}) {
        review.code = code;
        manager->RequestReviews();
        EXPECT_EQ(review.launches, launches) << "error code " << code;
    }
}

}  // namespace
}  // namespace services
