"""The strategies, one module per house or chain (see registry.py)."""
