#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/levelselect/CameraBounds.hpp"

namespace game {

// The axes along which a finger drags the map camera.
enum class DragAxes { XY, X, y };
// Where the map camera begins: the place it was left at, or beside the next level to play.
enum class CameraPosition { SaveCurrent, WithNextLevel };

// The map's camera: a finger drag pans it (the map follows the finger), it stays within
// the map area, and it begins at `defaultPosition` when that is set.
class CameraControls : public eng::Component {
public:
    float dragSpeed = 10.f;
    eng::Vec2 sizeX{-15.f, -10.f};
    eng::Vec2 sizeY{15.f, 10.f};
    DragAxes dragAxes = DragAxes::XY;
    CameraPosition cameraPosition = CameraPosition::SaveCurrent;
    CameraBounds bounds;
    eng::Vec3 defaultPosition;

    // Filled at run time.
    eng::Vec3 touchPos;
    eng::Vec3 moveDir;
    float mapX = 0.f;
    float mapY = 0.f;
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    float vertExtent = 0.f;
    float horzExtent = 0.f;

    static void describe(eng::TypeBuilder<CameraControls>& t);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void drag();
    void clamp();
};

} // namespace game

template <>
struct eng::EnumNames<game::DragAxes> {
    static constexpr const char* names[] = {"XY", "X", "y"};
};
template <>
struct eng::EnumNames<game::CameraPosition> {
    static constexpr const char* names[] = {"SaveCurrent", "WithNextLevel"};
};
