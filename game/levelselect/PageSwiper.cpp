#include "game/levelselect/PageSwiper.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/level/Data.hpp"
#include "game/levelselect/ScreenIndexDisplayScript.hpp"
#include "game/levelselect/levelSelectionBackgroundControl.hpp"
#include "game/menus/blockScreenControl.hpp"

#include <algorithm>
#include <cmath>

namespace game {

void PageSwiper::describe(eng::TypeBuilder<PageSwiper>& t) {
    t.field("panelLocation", &PageSwiper::panelLocation)
        .field("percentThreshold", &PageSwiper::percentThreshold)
        .field("easing", &PageSwiper::easing)
        .field("totalPages", &PageSwiper::totalPages)
        .field("ScreenIndexDisplay", &PageSwiper::ScreenIndexDisplay)
        .field("BackGroundControlScript", &PageSwiper::BackGroundControlScript)
        .field("blockScreen", &PageSwiper::blockScreen)
        .field("blockScreenControlScript", &PageSwiper::blockScreenControlScript)
        .field("currentPage", &PageSwiper::currentPage)
        .field("screenWidthOffest", &PageSwiper::screenWidthOffest)
        .field("touchTime", &PageSwiper::touchTime)
        .field("reactTime", &PageSwiper::reactTime)
        .field("isDragging", &PageSwiper::isDragging)
        .field("currentStarsAmount", &PageSwiper::currentStarsAmount)
        .field("isBlockScreenActive", &PageSwiper::isBlockScreenActive)
        .operation("stopDragEffect", &PageSwiper::stopDragEffect)
        .operation("adjustCurrentPageFocus", &PageSwiper::adjustCurrentPageFocus)
        .operation("blockScreenController", &PageSwiper::blockScreenController);
}

// The division is between integers, so the wider step needs a screen at least twice as wide as
// high: 2400 / 1080 gives 2 and so 1.08, while 1920 / 1080 gives 1 and so 1. A zero height also
// gives 1.
float PageSwiper::widthFactorFor(int screenWidth, int screenHeight) {
    return screenHeight > 0 && screenWidth / screenHeight >= 2 ? 1.08f : 1.f;
}

void PageSwiper::Start() {
    currentStarsAmount = Data::allStarsCount();
    if (blockScreen) blockScreenControlScript = blockScreen->getComponent<blockScreenControl>();
    screenWidthOffest = widthFactorFor(eng::Screen::width(), eng::Screen::height());
    panelLocation = stripPosition();
    adjustCurrentPageFocus();
}

void PageSwiper::Update() {
    if (isDragging) touchTime += eng::Time::deltaTime();
}

eng::RectTransform* PageSwiper::strip() const { return getComponent<eng::RectTransform>(); }

eng::Vec3 PageSwiper::stripPosition() const {
    const eng::RectTransform* r = strip();
    const eng::Vec2 p = r ? r->screenPosition() : eng::Vec2{};
    return {p.x, p.y, 0.f};
}

void PageSwiper::setStripPosition(eng::Vec3 position) {
    if (eng::RectTransform* r = strip()) r->setScreenPosition({position.x, position.y});
}

// Negative x moves the strip left and brings later pages into view; a negative count goes back. At
// 1000 pixels and factor 1, two pages give -2000.
eng::Vec3 PageSwiper::pagesToTheLeft(int pages) const {
    return eng::Vec3{-static_cast<float>(eng::Screen::width()) * screenWidthOffest, 0.f, 0.f} *
           static_cast<float>(pages);
}

void PageSwiper::adjustCurrentPageFocus() {
    const std::optional<int> stored = Data::getCurrentLevelSelectionPage();
    if (!stored) return;
    // A stored page that this map does not have counts as its nearest page.
    const int page = std::clamp(*stored, 1, std::max(totalPages, 1));
    if (page != 1) startRoutine(focusOnLastPageLooked(page));
}

eng::Routine PageSwiper::focusOnLastPageLooked(int page) {
    co_await eng::seconds(0.4f);
    currentPage = page;
    // panelLocation still holds the place of page 1 here, so stored page 3 shifts the strip by two
    // page widths.
    const eng::Vec3 target = panelLocation + pagesToTheLeft(currentPage - 1);
    startRoutine(SmoothMove(stripPosition(), target, easing));
    panelLocation = target;
    showPage();
}

// The strip follows the finger sideways, pixel for pixel.
void PageSwiper::drag(const eng::PointerEventData& data) {
    isDragging = true;
    setStripPosition(panelLocation - eng::Vec3{data.pressPosition.x - data.position.x, 0.f, 0.f});
}

void PageSwiper::endDrag(const eng::PointerEventData& data) {
    isDragging = false;
    // Positive when the finger moved left.
    const float d = screenWidthOffest * (data.pressPosition.x - data.position.x) / static_cast<float>(eng::Screen::width());
    // A turn needs both distance and time; a shorter or quicker drag eases back. Moving 400 pixels
    // left on a 1000 pixel screen with factor 1 gives d = 0.4.
    if (std::fabs(d) >= percentThreshold && touchTime > reactTime) {
        eng::Vec3 target = panelLocation;
        // On the first or last page an outward drag leaves the target unchanged, so the strip
        // eases back to the same page.
        if (d > 0.f && currentPage < totalPages) {
            ++currentPage;
            target = panelLocation + pagesToTheLeft(1);
        } else if (d < 0.f && currentPage > 1) {
            --currentPage;
            target = panelLocation + pagesToTheLeft(-1);
        }
        Data::SaveCurrnetLevelSelectionCurrentPage(currentPage);
        startRoutine(SmoothMove(stripPosition(), target, easing));
        // Set at once, not when the easing ends; the routine carries its own copy of the target.
        panelLocation = target;
    } else {
        // The handle is kept so that stopDragEffect can halt this return.
        test = startRoutine(SmoothMove(stripPosition(), panelLocation, easing));
        touchTime = 0.f;
    }
    blockScreenController(currentPage);
    showPage();
}

eng::Routine PageSwiper::SmoothMove(eng::Vec3 startpos, eng::Vec3 endpos, float seconds) {
    float t = 0.f;
    while (t <= 1.f) {
        t += eng::Time::deltaTime() / seconds;
        const float c = std::clamp(t, 0.f, 1.f);
        // Eases in and out: c = 0.25 gives about 0.16 and c = 0.5 gives 0.5. As c is clamped, the
        // last step lands on endpos even when a long frame carries t past 1.
        const float s = c * c * (3.f - 2.f * c);
        setStripPosition(startpos + (endpos - startpos) * s);
        co_await eng::nextFrame();
    }
    // Checked again for the page current at the end, which is how a page restored from the store
    // gets its cover.
    blockScreenController(currentPage);
}

void PageSwiper::blockScreenController(int pageNumber) {
    // Pages beyond the table need no stars.
    const bool inTable = pageNumber >= 0 && pageNumber < static_cast<int>(starsNeededArray.size());
    // No star count is below -1, so a page outside the table is left open. With 10 needed, 9 stars
    // keep the cover up and 10 lift it.
    const int needed = inTable ? starsNeededArray[pageNumber] : -1;
    isBlockScreenActive = currentStarsAmount < needed;
    if (blockScreenControlScript) blockScreenControlScript->setBlockScreenStatus(isBlockScreenActive, needed);
}

void PageSwiper::stopDragEffect() {
    // The return has to stop before the strip is placed, or its next step would move the strip
    // again. The swiper then stays disabled until the level map enables it after a failed load.
    if (test) stopRoutine(test);
    setStripPosition(panelLocation);
    setEnabled(false);
}

void PageSwiper::showPage() {
    if (ScreenIndexDisplay) ScreenIndexDisplay->setCurrentScreen(currentPage);
    if (BackGroundControlScript) BackGroundControlScript->setCurrentBackGround(currentPage);
}

} // namespace game
