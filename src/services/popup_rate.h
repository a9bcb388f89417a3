#pragma once
// The rating popup's controller: five star buttons, the rate-now button and
// where a rating goes. One to four stars open the mail composer with a
// prepared feedback message, five open the game's store page. The screens
// controller shows and closes the popup and keeps the schedule's flags.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace services {

class PopupRate : public engine::Component {
public:
    static constexpr std::string_view kNoStarMessage = "Please choose number of star before!";

    std::vector<engine::GameObject*> Stars;  // left to right; states "Star0", "Star1", "Hide"
    engine::GameObject* btnRate = nullptr;
    std::string mail;  // the feedback address
    std::string subject = "Feedback about Plumora";
    std::string body = "Tell us the problems that you are facing?";
    std::string storeUrl;  // the game's page in the store
    int starRate = 0;

    void ClickRate(int star);
    void OnClickRateNow();
    void RateApp(int numStar);
    void SendEmail();
    // Form-style escaping of the text's bytes, a space sent as %20.
    static std::string MyEscapeURL(std::string_view text);
    // The feedback link SendEmail opens.
    std::string FeedbackLink() const;

protected:
    void Start() override;
    // Each showing asks for a star afresh.
    void OnEnable() override;

private:
    bool Open(const std::string& url);
};

}  // namespace services
