#!/usr/bin/env python3
"""Writes the tangram's firework (assets/particles/firework.plist): a wide burst of coloured stars
that falls and fades by itself. Uses the plist writer of generate.py; run from anywhere after a
change and commit what it writes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("particles_generate", os.path.join(HERE, "generate.py"))
GENERATE = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(GENERATE)

FIREWORK = [
    ("maxParticles", 120.0), ("duration", 0.25), ("particleLifespan", 1.4), ("particleLifespanVariance", 0.4),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 320.0), ("speedVariance", 90.0), ("gravityy", -220.0),
    ("sourcePositionVariancex", 6.0), ("sourcePositionVariancey", 6.0), ("startParticleSize", 34.0),
    ("startParticleSizeVariance", 12.0), ("finishParticleSize", 8.0), ("finishParticleSizeVariance", 0.0),
    ("startColorRed", 1.0), ("startColorGreen", 0.5), ("startColorBlue", 0.6), ("startColorAlpha", 1.0),
    ("startColorVarianceGreen", 0.5), ("startColorVarianceBlue", 0.4), ("finishColorRed", 1.0),
    ("finishColorGreen", 0.95), ("finishColorBlue", 0.5), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 90.0), ("rotationEnd", 270.0),
]


def main():
    path = os.path.join(GENERATE.ROOT, "assets", "particles", "firework.plist")
    with open(path, "w") as out:
        out.write(GENERATE.particle_plist("firework", FIREWORK, "particle_star.png"))


if __name__ == "__main__":
    main()
