#!/usr/bin/env python3
"""Writes the dwarfs' particles: assets/particles/airendress.plist (a puff of sparkles beside a dwarf
who got his garment) and airenface.plist (stars about a decorated dwarf's face). Both use the shared
dressup_spark.png. Run from anywhere after a change and commit what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from generate import ROOT, particle_plist  # noqa: E402

DRESS_SPARKLES = [
    ("maxParticles", 40.0), ("duration", 0.4), ("particleLifespan", 0.8), ("particleLifespanVariance", 0.3),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 120.0), ("speedVariance", 40.0),
    ("sourcePositionVariancex", 20.0), ("sourcePositionVariancey", 40.0), ("startParticleSize", 26.0),
    ("finishParticleSize", 6.0), ("startColorRed", 1.0), ("startColorGreen", 0.9), ("startColorBlue", 0.5),
    ("startColorAlpha", 1.0), ("finishColorRed", 1.0), ("finishColorGreen", 1.0), ("finishColorBlue", 1.0),
    ("finishColorAlpha", 0.0),
]
FACE_STARS = [
    ("maxParticles", 60.0), ("duration", 0.8), ("particleLifespan", 1.0), ("particleLifespanVariance", 0.3),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 160.0), ("speedVariance", 50.0),
    ("sourcePositionVariancex", 60.0), ("sourcePositionVariancey", 60.0), ("startParticleSize", 34.0),
    ("finishParticleSize", 10.0), ("startColorRed", 1.0), ("startColorGreen", 0.7), ("startColorBlue", 0.9),
    ("startColorAlpha", 1.0), ("finishColorRed", 1.0), ("finishColorGreen", 1.0), ("finishColorBlue", 0.6),
    ("finishColorAlpha", 0.0),
]

if __name__ == "__main__":
    for name, fields in (("airendress", DRESS_SPARKLES), ("airenface", FACE_STARS)):
        with open(os.path.join(ROOT, "assets", "particles", name + ".plist"), "w") as out:
            out.write(particle_plist(name, fields, "dressup_spark.png"))
