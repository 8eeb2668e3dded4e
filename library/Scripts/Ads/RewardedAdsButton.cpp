/*
 * Runs a rewarded video from load to payment behind one button. EnableAds creates the ad once
 * mediation is up, the loaded answer enables the button, and ShowAd counts a show that pay later
 * settles. The ad's events act on a shared Video instead of the component, so a video still on
 * screen when its button is destroyed moves to the run's LeftVideos and can still pay. Closing,
 * earning or failing to display asks for the next load on the same ad object.
 */
#include "library/Scripts/Ads/RewardedAdsButton.h"

#include <vector>

#include "engine/core/Context.h"
#include "library/Scripts/Ads/MediationInit.h"
#include "library/Scripts/Ads/OnMainThread.h"
#include "library/Scripts/Ads/RunState.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

struct RewardedAdsButton::Video {
    std::shared_ptr<MediationPlatform::Rewarded> ad;
    engine::Ref<RewardedAdsButton> owner;
    bool loading = false;
    // Shows asked for, and the last show paid for: one payment a show.
    int shows = 0;
    int paidShow = 0;
    bool onScreen = false;

    void setButton(bool interactable) const {
        if (RewardedAdsButton* button = owner.get())
            if (engine::Button* widget = button->_showAdButton.get()) widget->setInteractable(interactable);
    }
    // Loads the next video unless one is loaded or loading; a video
    // whose button is gone loads no more.
    void loadNext() {
        // Both the reward and the close ask for the next video; the loading flag turns the second
        // request into a no-op, whichever event comes first.
        if (!owner || loading || ad->isReady()) return;
        loading = true;
        ad->load();
    }
    void pay() {
        // Example: the first show makes shows 1 while paidShow is 0, so a reward pays and sets
        // paidShow to 1; a repeated reward then finds 1 == 1 and pays nothing.
        if (paidShow == shows) {
            Logs::debug("Rewarded video: this show was paid already.");
            return;
        }
        paidShow = shows;
        // The toast needs a living component to run it; once the button is gone the coins are
        // added without one.
        if (RewardedAdsButton* button = owner.get())
            CoinsHelper::upCoins(*button, AppParams::rewardedCoins);
        else
            CoinsHelper::upCoins(AppParams::rewardedCoins);
    }
};

namespace {

// Videos still on screen when their button went; dropped once they have
// closed and paid, or with the run.
struct LeftVideos {
    std::vector<std::shared_ptr<RewardedAdsButton::Video>> held;

    // Destroys the ad and drops the run's hold on it. The caller's own pointer must keep the video
    // alive, since the reference passed in may belong to the entry being erased.
    void release(const RewardedAdsButton::Video& video) {
        std::erase_if(held, [&video](const auto& kept) {
            if (kept.get() != &video) return false;
            kept->ad->destroy();
            return true;
        });
    }
};

// The ad's handlers reach its video only while something holds it.
template <class... Args, class Work>
std::function<void(Args...)> forVideo(const std::shared_ptr<RewardedAdsButton::Video>& video, Work work) {
    // A strong pointer here would close a cycle from video to ad to listener and back, and the
    // video would never be freed.
    std::weak_ptr<RewardedAdsButton::Video> weak = video;
    return onMainThread<Args...>([weak, work](Args... args) {
        // The locked pointer lasts for the whole handler, so releaseIfDone may drop the held copy
        // while the handler is still using the video.
        if (auto held = weak.lock()) work(*held, args...);
    });
}

// A video left on screen by its button is let go once it has closed and
// its show was paid.
void releaseIfDone(RewardedAdsButton::Video& video) {
    // Closing alone is not enough, because the reward may arrive after it. A video closed without
    // a reward stays held until the run ends.
    if (!video.owner && !video.onScreen && video.paidShow == video.shows) runState<LeftVideos>().release(video);
}

MediationPlatform::RewardedListener listenerFor(const std::shared_ptr<RewardedAdsButton::Video>& video) {
    using Info = MediationPlatform::AdInfo;
    using Video = RewardedAdsButton::Video;
    MediationPlatform::RewardedListener listener;
    listener.loaded = forVideo<Info>(video, [](Video& v, const Info& info) {
        Logs::debug("Rewarded video loaded: " + info);
        v.loading = false;
        v.setButton(true);
    });
    listener.loadFailed = forVideo<std::string>(video, [](Video& v, const std::string& error) {
        Logs::debug("Rewarded video failed to load: " + error);
        // Clearing the flag on failure matters as much as on success: while it is set, loadNext
        // refuses to load.
        v.loading = false;
        v.setButton(false);
    });
    listener.displayed = forVideo<Info>(video, [](Video&, const Info& info) { Logs::debug("Rewarded video displayed: " + info); });
    listener.displayFailed = forVideo<std::string, Info>(video, [](Video& v, const std::string& error, const Info& info) {
        Logs::debug("Rewarded video failed to display: " + error + " " + info);
        v.onScreen = false;
        v.loadNext();
        releaseIfDone(v);
    });
    listener.rewarded = forVideo<Info, MediationPlatform::Reward>(
        video, [](Video& v, const Info& info, const MediationPlatform::Reward& reward) {
            Logs::debug("Rewarded video earned: " + info + " " + reward.name + " " + std::to_string(reward.amount));
            v.pay();
            v.loadNext();
            releaseIfDone(v);
        });
    listener.clicked = forVideo<Info>(video, [](Video&, const Info& info) { Logs::debug("Rewarded video clicked: " + info); });
    listener.closed = forVideo<Info>(video, [](Video& v, const Info& info) {
        Logs::debug("Rewarded video closed: " + info);
        v.onScreen = false;
        v.loadNext();
        releaseIfDone(v);
    });
    listener.infoChanged = forVideo<Info>(video, [](Video&, const Info& info) {
        Logs::debug("Rewarded video information changed: " + info);
    });
    return listener;
}

}  // namespace

void RewardedAdsButton::onCreate() {
    _showAdButton = gameObject().getComponent<engine::Button>();
    // The button stays disabled until the loaded event enables it.
    if (engine::Button* button = _showAdButton.get()) button->setInteractable(false);
    // With the ads off for this run or for good, no video can come: the
    // button is not shown at all.
    if (!AdPlatforms::adsOn()) {
        gameObject().setActive(false);
        return;
    }
    EnableAds();
}

void RewardedAdsButton::EnableAds() {
    // Reached from onCreate or from a delayed start; an existing video means the ad and the click
    // listener are already set up.
    if (video_) return;
    if (!MediationInit::isMediationEnable()) {
        // A start that succeeds while this screen is open brings the
        // button to life.
        engine::Ref<RewardedAdsButton> self(this);
        // The callback may wait longer than this component lives, so it holds a Ref and checks it
        // before use.
        MediationInit::whenStarted([self] {
            if (RewardedAdsButton* button = self.get()) button->EnableAds();
        });
        return;
    }
    MediationPlatform* mediation = AdPlatforms::mediation();
    if (!mediation) return;
    MediationInit::subscribeImpressionData();
    auto ad = mediation->createRewarded(getMediationID());
    if (!ad) return;
    video_ = std::make_shared<Video>();
    video_->ad = std::move(ad);
    video_->owner = this;
    // The order matters: the listener takes a weak pointer to the finished shared Video, and it is
    // attached before load() so that no answer is missed.
    video_->ad->setListener(listenerFor(video_));
    video_->loading = true;
    video_->ad->load();
    if (engine::Button* button = _showAdButton.get()) {
        engine::Ref<RewardedAdsButton> self(this);
        button->onClick().addListener([self] {
            if (RewardedAdsButton* rewarded = self.get()) rewarded->ShowAd();
        });
    }
}

void RewardedAdsButton::ShowAd() {
    // Disabled before the readiness check, so a second press cannot ask for another show; the next
    // loaded event enables it again.
    if (engine::Button* button = _showAdButton.get()) button->setInteractable(false);
    if (!video_ || !video_->ad->isReady()) return;
    Logs::debug("Showing the rewarded video.");
    // Counted before show(), so that the reward is matched against this show and not the previous
    // one.
    ++video_->shows;
    video_->onScreen = true;
    video_->ad->show();
}

std::string RewardedAdsButton::getMediationID() const {
    return Platform::isIPhone() ? AppParams::mediationRewardsBannerIOS : AppParams::mediationRewardsBannerAndroid;
}

MediationPlatform::Rewarded* RewardedAdsButton::rewardedVideoAd() const { return video_ ? video_->ad.get() : nullptr; }

bool RewardedAdsButton::isLoading() const { return video_ && video_->loading; }

void RewardedAdsButton::onDestroy() {
    // This clears every listener on the button's click, not only the one EnableAds added.
    if (engine::Button* button = _showAdButton.get()) button->onClick().removeAllListeners();
    if (!video_) return;
    // With no owner, setButton and loadNext do nothing, and pay adds coins without a toast.
    video_->owner = nullptr;
    // With shows at 2 and paidShow at 1 a reward is still possible, so the run keeps the video.
    // Otherwise the ad is destroyed now, and answers still on their way find an expired weak
    // pointer.
    if (video_->onScreen || video_->paidShow != video_->shows)
        runState<LeftVideos>().held.push_back(video_);
    else
        video_->ad->destroy();
    video_.reset();
}
