#include "services/popup_rate.h"

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/system_services.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "play/collaborators.h"
#include "play/load_level.h"
#include "play/screens_port.h"

namespace services {

namespace {

void SetInteractable(engine::GameObject* object, bool interactable) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = interactable;
}

void PlayState(engine::GameObject* object, std::string_view state) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

bool Escaped(unsigned char c) {
    // Bytes above 126 include those of UTF-8 sequences, so a two-byte character becomes two
    // escapes, such as %c3%a9 for an accented e.
    if (c < 32 || c > 126) return true;
    static constexpr std::string_view kReserved = "@&;:<=>?\"'/\\!#%+$,{}|^[]`";
    return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void PopupRate::Start() {
    SetInteractable(btnRate, false);
}

void PopupRate::OnEnable() {
    starRate = 0;
    for (engine::GameObject* star : Stars) PlayState(star, "Hide");
}

void PopupRate::ClickRate(int star) {
    SetInteractable(btnRate, true);
    starRate = star;
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
        // Stars below the chosen one get "Star0", the chosen one "Star1" and the rest "Hide": for
        // star 3, indexes 0 and 1, then 2, then 3 onwards.
        const char* state = i < star - 1 ? "Star0" : i == star - 1 ? "Star1" : "Hide";
        PlayState(Stars[static_cast<std::size_t>(i)], state);
    }
}

void PopupRate::OnClickRateNow() {
    play::ScreensPort* screens = play::FindScreens(world());
    if (starRate != 0) {
        // The rating counts as clicked before anything is opened, so it stays set even if the mail
        // or page fails to open.
        if (screens != nullptr) screens->SetRateClicked(true);
        RateApp(starRate);
        return;
    }
    // starRate can be 0 here because OnEnable clears the choice while only Start disables the
    // button.
    if (play::LoadLevel* level = play::LoadLevel::instance) {
        level->showToastOnUiThread(std::string(kNoStarMessage));
    } else if (engine::Toast* toast = world().services().toast) {
        toast->Show(kNoStarMessage);
    }
    // When the popup came up by itself, pressing without a star still moves on to the next level;
    // clearing the flag first keeps that to one time.
    if (screens != nullptr && screens->rateAuto()) {
        screens->SetRateAuto(false);
        if (play::LoadLevel* level = play::LoadLevel::instance) level->OnClickNextLevel();
    }
}

// Only a page that really opened sends the player out of the app, so only
// then does the return start the next level.
bool PopupRate::Open(const std::string& url) {
    engine::UrlOpener* opener = world().services().urlOpener;
    if (opener == nullptr || url.empty() || !opener->OpenURL(url)) {
        engine::Log::Warning("PopupRate: could not open " +
                             (url.empty() ? "an empty address" : url));
        return false;
    }
    if (play::ScreensPort* screens = play::FindScreens(world())) screens->SetOutFromRate(true);
    return true;
}

void PopupRate::RateApp(int numStar) {
    // A number outside 1 to 5 opens nothing.
    if (numStar >= 1 && numStar <= 4) {
        SendEmail();
    } else if (numStar == 5) {
        Open(storeUrl);
    }
}

std::string PopupRate::FeedbackLink() const {
    // The address escaped like the rest, each side of its last '@' (the separator stays).
    const std::size_t at = mail.rfind('@');
    const std::string address = at == std::string::npos
                                    ? MyEscapeURL(mail)
                                    : MyEscapeURL(std::string_view(mail).substr(0, at)) + "@" +
                                          MyEscapeURL(std::string_view(mail).substr(at + 1));
    return "mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void PopupRate::SendEmail() {
    if (mail.empty()) {
        engine::Log::Warning("PopupRate: no feedback address is set; no mail opened");
        return;
    }
    Open(FeedbackLink());
}

std::string PopupRate::MyEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string formEscaped;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            formEscaped += '+';
        } else if (Escaped(c)) {
            formEscaped += '%';
            formEscaped += kHex[c >> 4];
            formEscaped += kHex[c & 0x0f];
        } else {
            formEscaped += ch;
        }
    }
    std::string out;
    // A real plus was already escaped as %2b, so a plus left here stands for a space: "a+b c"
    // becomes "a%2bb+c", then "a%2bb%20c".
    for (const char ch : formEscaped) {
        if (ch == '+') {
            out += "%20";
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace services
