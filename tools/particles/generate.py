#!/usr/bin/env python3
"""Writes the stand-in particle effects of the asset pack (assets/particles/*.plist) from the table
below, and the manifest of their particle pictures (assets/manifests/particles.txt). Run again
after a change and commit what it writes.

Kinds: burst (a short puff that ends by itself), trail (an endless stream that follows its
node), sparkle (an endless slow glitter), fountain (an endless spray upwards).
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name, kind, picture, colour (r, g, b), picture shape and colour name
EFFECTS = [
    ("enter", "burst", "particle_star.png", (1.0, 0.85, 0.3)),
    ("correct01", "burst", "particle_star.png", (1.0, 0.95, 0.4)),
    ("tuowei", "trail", "particle_dot.png", (1.0, 0.6, 0.8)),
]
PICTURES = [
    ("particle_star.png", "32x32 star white", "star"),
    ("particle_dot.png", "24x24 circle white", "dot"),
]

KINDS = {
    # duration, max particles, life, life variance, speed, speed variance, angle variance,
    # gravity y, start size, end size, emitter spread
    "burst": (0.3, 40, 0.8, 0.2, 180, 60, 180, -120, 28, 6, 10),
    "trail": (-1, 60, 0.6, 0.1, 20, 10, 180, 0, 22, 4, 4),
    "sparkle": (-1, 30, 1.5, 0.5, 10, 5, 180, 0, 18, 2, 60),
    "fountain": (-1, 80, 1.2, 0.2, 160, 30, 20, -200, 20, 8, 6),
}


def plist(name, kind, picture, colour):
    duration, most, life, life_var, speed, speed_var, angle_var, gravity, start, end, spread = KINDS[kind]
    r, g, b = colour
    reals = [
        ("emitterType", 0), ("maxParticles", most), ("duration", duration), ("particleLifespan", life),
        ("particleLifespanVariance", life_var), ("angle", 90), ("angleVariance", angle_var), ("speed", speed),
        ("speedVariance", speed_var), ("gravityx", 0), ("gravityy", gravity), ("radialAcceleration", 0),
        ("radialAccelVariance", 0), ("tangentialAcceleration", 0), ("tangentialAccelVariance", 0),
        ("sourcePositionx", 0), ("sourcePositiony", 0), ("sourcePositionVariancex", spread),
        ("sourcePositionVariancey", spread), ("maxRadius", 0), ("maxRadiusVariance", 0), ("minRadius", 0),
        ("minRadiusVariance", 0), ("rotatePerSecond", 0), ("rotatePerSecondVariance", 0),
        ("startParticleSize", start), ("startParticleSizeVariance", start / 4), ("finishParticleSize", end),
        ("finishParticleSizeVariance", 0), ("startColorRed", r), ("startColorGreen", g), ("startColorBlue", b),
        ("startColorAlpha", 1), ("startColorVarianceRed", 0), ("startColorVarianceGreen", 0.1),
        ("startColorVarianceBlue", 0.1), ("startColorVarianceAlpha", 0), ("finishColorRed", r),
        ("finishColorGreen", g), ("finishColorBlue", b), ("finishColorAlpha", 0), ("finishColorVarianceRed", 0),
        ("finishColorVarianceGreen", 0), ("finishColorVarianceBlue", 0), ("finishColorVarianceAlpha", 0),
        ("rotationStart", 0), ("rotationStartVariance", 90), ("rotationEnd", 180), ("rotationEndVariance", 0),
    ]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", f"  <key>configName</key><string>{name}</string>"]
    lines += [f"  <key>{key}</key><real>{round(value, 4)}</real>" for key, value in reals]
    lines += ["  <key>blendFuncSource</key><integer>770</integer>",
              "  <key>blendFuncDestination</key><integer>1</integer>",
              f"  <key>textureFileName</key><string>{picture}</string>",
              "  <key>yCoordFlipped</key><integer>1</integer>",
              "  <key>positionType</key><integer>0</integer>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    for name, kind, picture, colour in EFFECTS:
        with open(os.path.join(ROOT, "assets", "particles", name + ".plist"), "w") as out:
            out.write(plist(name, kind, picture, colour))
    with open(os.path.join(ROOT, "assets", "manifests", "particles.txt"), "w") as out:
        out.write("# Particle pictures; written by tools/particles/generate.py\n# NAME WxH SHAPE COLOUR [LABEL]\n")
        for picture, spec, label in PICTURES:
            out.write(f"{picture} {spec} {label}\n")
    print(f"{len(EFFECTS)} effects")


if __name__ == "__main__":
    main()
