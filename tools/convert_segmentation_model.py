#!/usr/bin/env python3
"""Turns the half-precision ISNet segmentation model into one OpenCV's DNN module reads.

OpenCV 4.6 refuses FLOAT16 tensors, so this tool
  * widens every fp16 initializer and Constant tensor to fp32,
  * drops the Cast nodes between fp16 and fp32 (no-ops once everything is fp32),
  * keeps only the final mask output (the side outputs are training aids),
  * and prunes the nodes that no longer feed that output.

Usage: convert_segmentation_model.py INPUT.onnx OUTPUT.onnx
Runs at setup time only; the program never downloads or converts anything.
"""

import sys

import numpy as np
import onnx
from onnx import TensorProto, numpy_helper

FINAL_OUTPUT = "output"
FLOAT_TYPES = (TensorProto.FLOAT, TensorProto.FLOAT16)


def widened(tensor):
    """Returns the tensor as fp32 when it is fp16, else the tensor itself."""
    if tensor.data_type != TensorProto.FLOAT16:
        return tensor
    array = numpy_helper.to_array(tensor).astype(np.float32)
    return numpy_helper.from_array(array, tensor.name)


def widen_constants(graph):
    for index, tensor in enumerate(graph.initializer):
        graph.initializer[index].CopyFrom(widened(tensor))
    for node in graph.node:
        if node.op_type != "Constant":
            continue
        for attribute in node.attribute:
            if attribute.type == onnx.AttributeProto.TENSOR:
                attribute.t.CopyFrom(widened(attribute.t))


def is_float_cast(node):
    return node.op_type == "Cast" and any(
        a.name == "to" and a.i in FLOAT_TYPES for a in node.attribute)


def remove_float_casts(graph):
    """Removes float casts by renaming: consumers read the cast's input instead.

    A cast that produces a graph output is kept by name: its input's producer
    is renamed to write the output directly, so the graph's interface stays.
    """
    graph_outputs = {o.name for o in graph.output}
    graph_inputs = {i.name for i in graph.input}
    rename = {}
    kept = []
    for node in graph.node:
        if not is_float_cast(node):
            kept.append(node)
            continue
        source, target = node.input[0], node.output[0]
        if target in graph_outputs:
            if source in graph_inputs:
                raise SystemExit(f"cannot drop cast {node.name}: input feeds output directly")
            rename[source] = target
        else:
            rename[target] = source

    def resolve(name):
        seen = set()
        while name in rename and name not in seen:
            seen.add(name)
            name = rename[name]
        return name

    for node in kept:
        for i, name in enumerate(node.input):
            node.input[i] = resolve(name)
        for i, name in enumerate(node.output):
            node.output[i] = resolve(name)
    del graph.node[:]
    graph.node.extend(kept)


def keep_final_output(graph):
    kept = [o for o in graph.output if o.name == FINAL_OUTPUT]
    if not kept:
        raise SystemExit(f"model has no output named {FINAL_OUTPUT!r}")
    kept[0].type.tensor_type.elem_type = TensorProto.FLOAT
    del graph.output[:]
    graph.output.extend(kept)
    for graph_input in graph.input:
        graph_input.type.tensor_type.elem_type = TensorProto.FLOAT


def prune(graph):
    """Drops nodes and initializers that do not lead to a graph output."""
    needed = {o.name for o in graph.output}
    live = []
    for node in reversed(graph.node):
        if any(name in needed for name in node.output):
            live.append(node)
            needed.update(name for name in node.input if name)
    live.reverse()
    del graph.node[:]
    graph.node.extend(live)
    initializers = [t for t in graph.initializer if t.name in needed]
    del graph.initializer[:]
    graph.initializer.extend(initializers)
    # The recorded intermediate types still say fp16; shape inference is not needed.
    del graph.value_info[:]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    model = onnx.load(argv[1])
    graph = model.graph
    widen_constants(graph)
    remove_float_casts(graph)
    keep_final_output(graph)
    prune(graph)
    leftovers = [t.name for t in graph.initializer if t.data_type == TensorProto.FLOAT16]
    if leftovers:
        raise SystemExit(f"fp16 tensors left: {leftovers[:3]}")
    onnx.checker.check_model(model)
    onnx.save(model, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
