#include "support/BusyBox2dWorld.hpp"

#include <box2d/box2d.h>

#include <utility>

namespace physics_check {

BusyWorldRun stepBusyBox2dWorld() {
    b2World world({0.f, -9.81f});
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2Body* first = nullptr;
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(0.3f * static_cast<float>(i), 0.f);
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&circle, 1.f);
        if (!first) first = body;
    }
    for (int i = 0; i < 50; ++i) world.Step(0.02f, 8, 3);

    BusyWorldRun run;
    run.fell = first->GetPosition().y < -1.f;
    const b2Profile& p = world.GetProfile();
    const std::pair<const char*, float> parts[] = {
        {"step", p.step},           {"collide", p.collide},           {"solve", p.solve},
        {"solveInit", p.solveInit}, {"solveVelocity", p.solveVelocity}, {"solvePosition", p.solvePosition},
        {"broadphase", p.broadphase}, {"solveTOI", p.solveTOI}};
    for (const auto& [name, ms] : parts)
        if (ms != 0.f) run.timedParts.emplace_back(name);
    return run;
}

} // namespace physics_check
