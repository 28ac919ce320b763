#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <array>

namespace eng {
class RectTransform;
}

namespace game {

class ScreenIndexDisplayScript;
class levelSelectionBackgroundControl;
class blockScreenControl;

// The horizontal strip of map pages, one page width each. A swipe past a small share of
// the screen turns the page, a short or small one springs back; the map opens on the page
// last turned to, and a page that needs more stars than the player has is covered.
class PageSwiper : public eng::PointerHandler {
public:
    // Resting place of the strip for the current page, in screen pixels.
    eng::Vec3 panelLocation;
    float percentThreshold = 0.05f;
    float easing = 0.5f;
    int totalPages = 1;
    eng::Handle<ScreenIndexDisplayScript> ScreenIndexDisplay;
    eng::Handle<levelSelectionBackgroundControl> BackGroundControlScript;
    eng::Handle<eng::GameObject> blockScreen;
    eng::Handle<blockScreenControl> blockScreenControlScript;
    int currentPage = 1;
    float screenWidthOffest = 1.f;
    float touchTime = 0.f;
    float reactTime = 0.1f;
    bool isDragging = false;
    // Stars needed per page, by page number; index 0 is never read.
    std::array<int, 5> starsNeededArray{-1, -1, 30, 70, 120};
    int currentStarsAmount = 0;
    bool isBlockScreenActive = false;
    // The running spring-back glide, kept so that it can be stopped.
    eng::RoutineHandle test;

    static void describe(eng::TypeBuilder<PageSwiper>& t);
    // The page width in screens: a little more than one on screens twice as wide as high.
    static float widthFactorFor(int screenWidth, int screenHeight);

    void Start() override;
    void Update() override;

    bool handlesDrag() const override { return true; }
    void drag(const eng::PointerEventData& data) override;
    void endDrag(const eng::PointerEventData& data) override;

    void stopDragEffect();
    bool isMidDragging() const { return isDragging; }
    bool getBlockScreenStatus() const { return isBlockScreenActive; }
    eng::Routine SmoothMove(eng::Vec3 startpos, eng::Vec3 endpos, float seconds);
    void adjustCurrentPageFocus();
    eng::Routine focusOnLastPageLooked(int page);
    void blockScreenController(int pageNumber);

private:
    eng::RectTransform* strip() const;
    eng::Vec3 stripPosition() const;
    void setStripPosition(eng::Vec3 position);
    // One page width across the screen, in pixels (to the left for a positive count).
    eng::Vec3 pagesToTheLeft(int pages) const;
    void showPage();
};

} // namespace game
