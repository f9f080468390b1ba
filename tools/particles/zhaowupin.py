#!/usr/bin/env python3
"""Writes the find-the-items house's rising heart (assets/particles/risingheart.plist): pink hearts
that float up from the bottom of the screen and fade, once. Uses the plist writer of generate.py;
run from anywhere after a change and commit what it writes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("particles_generate", os.path.join(HERE, "generate.py"))
GENERATE = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(GENERATE)

RISING_HEART = [
    ("maxParticles", 40.0), ("duration", 1.0), ("particleLifespan", 2.4), ("particleLifespanVariance", 0.5),
    ("angle", 90.0), ("angleVariance", 20.0), ("speed", 260.0), ("speedVariance", 60.0), ("gravityy", 0.0),
    ("sourcePositionVariancex", 300.0), ("sourcePositionVariancey", 0.0), ("startParticleSize", 40.0),
    ("startParticleSizeVariance", 14.0), ("finishParticleSize", 20.0), ("finishParticleSizeVariance", 0.0),
    ("startColorRed", 1.0), ("startColorGreen", 0.45), ("startColorBlue", 0.65), ("startColorAlpha", 1.0),
    ("startColorVarianceGreen", 0.15), ("startColorVarianceBlue", 0.15), ("finishColorRed", 1.0),
    ("finishColorGreen", 0.7), ("finishColorBlue", 0.85), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 15.0), ("rotationEnd", 0.0),
]


def main():
    path = os.path.join(GENERATE.ROOT, "assets", "particles", "risingheart.plist")
    with open(path, "w") as out:
        out.write(GENERATE.particle_plist("risingheart", RISING_HEART, "particle_heart_zhaowupin.png"))


if __name__ == "__main__":
    main()
