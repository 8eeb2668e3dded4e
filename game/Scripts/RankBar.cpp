/*
 * Polls the level's rank points each frame and redraws only when they change. setUp() is retried
 * until the board has its letters, then fixes the level and its maximum score for good. show()
 * draws the bar, marks and texts, and passes a newly reached rank to celebrate(), whose routine
 * later undoes the banner and the pulse.
 */
#include "game/Scripts/RankBar.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/PulseAnimation.h"
#include "game/Scripts/RankLadder.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {
// A rank ahead is a ring on the track, a reached one a solid dot: told
// apart by shape as well as by colour.
constexpr float aheadRing = 5.0f;
}  // namespace

float RankBar::markAt(int rank) {
    return static_cast<float>(std::clamp(rank, 0, RankLadder::top)) / static_cast<float>(RankLadder::top);
}

// Ranks take equal widths whatever their points. If top were 4 and rank 1 ran from 10 to 20
// points, a score of 15 would fill 1/4 + 0.5 * 1/4 = 0.375.
float RankBar::fillOf(int score, int maxScore) {
    const int rank = RankLadder::rankOf(score, maxScore);
    if (rank >= RankLadder::top) return 1.0f;
    const int from = RankLadder::minScore(rank, maxScore);
    const int to = RankLadder::minScore(rank + 1, maxScore);
    // On a small maximum two ranks can need the same points; the test avoids dividing by zero.
    const float part = to > from ? static_cast<float>(std::max(score, 0) - from) / static_cast<float>(to - from) : 0.0f;
    return markAt(rank) + std::clamp(part, 0.0f, 1.0f) * (markAt(rank + 1) - markAt(rank));
}

bool RankBar::advance(int rank) {
    // best_ is -1 until the first rank is seen. That rank is remembered but not reported, so
    // reopening a board does not celebrate old progress.
    const bool first = best_ < 0;
    if (rank <= best_) return false;
    best_ = rank;
    return !first;
}

std::string RankBar::nextText(int points, int maxScore) {
    const int rank = RankLadder::rankOf(points, maxScore);
    if (rank >= RankLadder::top || maxScore <= 0) return "";
    // With the next rank at 20 points and 8 scored, this gives 12.
    const int needed = RankLadder::minScore(rank + 1, maxScore) - std::max(points, 0);
    return Idioma::getText(toNextRankTag, {{"n", std::to_string(needed)}, {"rank", RankLadder::nameOf(rank + 1)}});
}

bool RankBar::ranks(GameMode mode) { return mode == GameMode::Daily || mode == GameMode::Random; }

std::string RankBar::spokenNewRank(int rank) { return Idioma::getText(spokenNewRankTag, {{"rank", RankLadder::nameOf(rank)}}); }

bool RankBar::setUp() {
    CanvasGameLetra* board = game.get();
    // Returns before ready_ is set, so the next update tries again.
    if (!board || !board->lg) return false;
    ready_ = true;
    level_ = PlayedLevel::stored();
    if (!ranks(level_.mode()) || !board->hasBoard()) {
        // Inactive, the bar leaves completionBar as it was, since that is hidden only further
        // down.
        gameObject().setActive(false);
        return false;
    }
    if (engine::Object* bar = completionBar.get()) bar->setActive(false);
    if (engine::Object* b = banner.get()) b->setActive(false);
    maxScore_ = level_.maxScore(board->lg->letters);
    for (std::size_t r = 0; r < thresholds.size(); ++r)
        if (engine::Text* text = thresholds[r].get())
            text->setText(std::to_string(RankLadder::minScore(static_cast<int>(r), maxScore_)));
    return true;
}

void RankBar::onUpdate() {
    if (!ready_ && !setUp()) return;
    const int score = level_.rankPoints();
    // shownScore_ starts at -1, so a score of 0 is still drawn the first time.
    if (score != shownScore_) show(score);
}

void RankBar::show(int score) {
    shownScore_ = score;
    const int rank = RankLadder::rankOf(score, maxScore_);
    if (engine::Image* image = fill.get()) image->setFillAmount(fillOf(score, maxScore_));
    for (std::size_t r = 0; r < marks.size(); ++r)
        if (engine::Image* mark = marks[r].get()) {
            const bool reached = static_cast<int>(r) <= rank;
            mark->setColor(reached ? Palette::rankReached : Palette::tile);
            // A width of 0 removes the ring from a reached mark.
            mark->setOutline(Palette::rankAhead, reached ? 0.0f : aheadRing);
        }
    if (engine::Text* text = textRank.get()) text->setText(RankLadder::nameOf(rank));
    if (engine::Text* text = textNext.get()) text->setText(nextText(score, maxScore_));
    if (advance(rank)) celebrate(rank);
}

void RankBar::celebrate(int rank) {
    if (engine::Text* text = textBanner.get()) text->setText(Idioma::getText(newRankTag) + "  " + RankLadder::nameOf(rank));
    if (engine::Object* b = banner.get()) {
        b->setActive(true);
        if (auto* pop = b->getComponent<PopAnimation>()) pop->restart();
    }
    if (engine::Text* text = textRank.get())
        if (auto* pulse = text->gameObject().getComponent<PulseAnimation>()) pulse->setEnabled(true);
    // Ends the wait of an earlier celebration, which would otherwise hide the new banner too soon.
    stopAllRoutines();
    startRoutine(endCelebration());
}

engine::Routine RankBar::endCelebration() {
    co_await engine::waitSeconds(celebrationSeconds);
    if (engine::Object* b = banner.get()) b->setActive(false);
    if (engine::Text* text = textRank.get()) {
        if (auto* pulse = text->gameObject().getComponent<PulseAnimation>()) pulse->setEnabled(false);
        // The pulse stops at whatever scale it had, so the name is put back to its own size here.
        engine::Vec3& scale = text->gameObject().transform().localScale;
        scale.x = 1.0f;
        scale.y = 1.0f;
    }
}
