#pragma once

class Container;
class HeroLine;
class MonoFrame;
class Object;
class PolicySimulator;
class PowerUpBtn;
class SpeedUpCooldown;

// What the debug menu opens. Each is built hidden or empty.

MonoFrame& BuildSkeletonBrowser();
PolicySimulator& BuildPolicySimulator();  // on the object of a popup
PowerUpBtn& BuildPowerUpPanel(const Container& canvas);
SpeedUpCooldown& BuildSpeedUpArea(Object& world);
HeroLine& BuildHeroLine(Object& world);
