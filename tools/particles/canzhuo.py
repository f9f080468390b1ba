#!/usr/bin/env python3
"""Writes the table house's falling paper scraps (assets/particles/fallingscrap.plist): coloured
scraps drifting down from a strip along the top of the screen. Its picture, canzhuo_scrap.png, is
in assets/manifests/canzhuo.txt. Run from anywhere after a change and commit what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from generate import ROOT, particle_plist  # noqa: E402

FALLING_SCRAPS = [
    ("maxParticles", 120.0), ("duration", 2.0), ("particleLifespan", 3.0), ("particleLifespanVariance", 0.5),
    ("angle", 270.0), ("angleVariance", 20.0), ("speed", 160.0), ("speedVariance", 60.0), ("gravityy", -120.0),
    ("sourcePositionVariancex", 512.0), ("sourcePositionVariancey", 10.0), ("startParticleSize", 18.0),
    ("startParticleSizeVariance", 6.0), ("finishParticleSize", 14.0), ("startColorRed", 0.9),
    ("startColorGreen", 0.5), ("startColorBlue", 0.6), ("startColorAlpha", 1.0), ("startColorVarianceGreen", 0.5),
    ("startColorVarianceBlue", 0.4), ("finishColorRed", 1.0), ("finishColorGreen", 0.9), ("finishColorBlue", 0.4),
    ("finishColorAlpha", 0.6), ("rotationStartVariance", 180.0), ("rotationEnd", 720.0),
]

if __name__ == "__main__":
    with open(os.path.join(ROOT, "assets", "particles", "fallingscrap.plist"), "w") as out:
        out.write(particle_plist("fallingscrap", FALLING_SCRAPS, "canzhuo_scrap.png"))
