#!/usr/bin/env python3
"""Writes the shell's three particle effects: the tap hand's ripple, the next button's burst and the
returning next button's sparkle.

Run from the repository root: python3 tools/pictures/shell_particles.py
"""
import os

from shell_pack import particle_plist

# A ring of water widening under the tap hand, once.
RIPPLE = [
    ("maxParticles", 16.0), ("duration", 0.1), ("particleLifespan", 0.6), ("particleLifespanVariance", 0.0),
    ("angle", 0.0), ("angleVariance", 180.0), ("speed", 90.0), ("speedVariance", 0.0), ("gravityy", 0.0),
    ("startParticleSize", 24.0),
    ("startParticleSizeVariance", 4.0), ("finishParticleSize", 8.0), ("startColorRed", 0.6),
    ("startColorGreen", 0.85), ("startColorBlue", 1.0), ("startColorAlpha", 0.9), ("finishColorRed", 0.8),
    ("finishColorGreen", 0.95), ("finishColorBlue", 1.0), ("finishColorAlpha", 0.0),
]

# Stars bursting out of the next button when it is pressed.
NEXT_BURST = [
    ("maxParticles", 30.0), ("duration", 0.2), ("particleLifespan", 0.8), ("particleLifespanVariance", 0.2),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 300.0), ("speedVariance", 60.0), ("gravityy", -200.0),
    ("startParticleSize", 40.0), ("startParticleSizeVariance", 10.0), ("finishParticleSize", 8.0),
    ("startColorRed", 0.5), ("startColorGreen", 1.0), ("startColorBlue", 0.5), ("startColorAlpha", 1.0),
    ("finishColorRed", 1.0), ("finishColorGreen", 1.0), ("finishColorBlue", 0.6), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 45.0), ("rotationEnd", 270.0),
]

# A short twinkle around the next button when it comes back.
BUTTON_SPARKLE = [
    ("maxParticles", 20.0), ("duration", 0.5), ("particleLifespan", 0.7), ("particleLifespanVariance", 0.2),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 90.0), ("speedVariance", 30.0), ("gravityy", 0.0),
    ("sourcePositionVariancex", 30.0), ("sourcePositionVariancey", 30.0), ("startParticleSize", 24.0),
    ("startParticleSizeVariance", 8.0), ("finishParticleSize", 4.0), ("startColorRed", 1.0),
    ("startColorGreen", 0.95), ("startColorBlue", 0.5), ("startColorAlpha", 1.0), ("finishColorRed", 1.0),
    ("finishColorGreen", 1.0), ("finishColorBlue", 1.0), ("finishColorAlpha", 0.0),
]


def main():
    particles = os.path.join("assets", "particles")
    effects = {"shuibowen": (RIPPLE, "shuibowen.png"), "next": (NEXT_BURST, "bigstar.png"),
               "button": (BUTTON_SPARKLE, "dressup_spark.png")}
    for name, (fields, texture) in effects.items():
        with open(os.path.join(particles, name + ".plist"), "w") as out:
            out.write(particle_plist(name, fields, texture))


if __name__ == "__main__":
    main()
