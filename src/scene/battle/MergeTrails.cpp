/*
 * Builds one scene object whose manager holds a template for the trails and a pointer to a star
 * animation. BuildTrail fills in an object made from that template, whereas the star is a single
 * child built here at once. On the "Effects" layer the ribbon has order 0, its head 1 and the star
 * 2.
 */
#include "scene/battle/MergeTrails.h"

#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Scene.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/effects/MergeParticle.h"
#include "presentation/effects/MergeParticleManager.h"
#include "scene/Stage.h"

namespace {

void BuildTrail(Object& object) {
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.sprite = &Sprite::Named("effects/trail");
    trail.time = 0.35f;
    trail.startWidth = 0.7f;
    trail.endWidth = 0.2f;
    trail.startColor = Color::Hex(0xfff3b0);
    trail.endColor = Color::Hex(0xff7a1f, 0.5f);
    trail.SetSorting("Effects", 0);

    object.AddChild("Head").Add<SkeletalAnimation>("merge_trail", "idle", true).SetSorting("Effects", 1);
    object.Add<MergeParticle>();
}

}  // namespace

void BuildMergeTrails() {
    Object& object = Scene::Create("Merge trails");
    object.SetLayer(Stage::BARS);
    MergeParticleManager& trails = object.Add<MergeParticleManager>();
    trails.particleTemplate = {"Merge trail", &BuildTrail};

    Object& star = object.AddChild("Star");
    // Starts switched off, so no star shows before a merge.
    star.SetActive(false);
    trails.mergeStar = star.Add<SkeletalAnimation>("merge_star");
    trails.mergeStar->SetSorting("Effects", 2);
}
